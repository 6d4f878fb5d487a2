// The shipped enemy templates under assets/Enemies: each loads without a message, every
// enemy vehicle dies into its pieces without a configuration error, and the shooting
// enemy's animation machine really fires bullets once the run has started.

#include <gtest/gtest.h>

#include <string>

#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "runner/RunnerTestSupport.h"
#include "runner/controllers/InLevelController.h"
#include "runner/controllers/enemies/EnemyVehicleBase.h"
#include "runner/controllers/projectiles/DamagingProjectiles.h"

using namespace Brisa::Runner;
using Platform::GameObject;

namespace {

// Paths are relative to the assets root that SetUp() sets. The first test loads all six, but
// places and kills just the three that it looks up as an EnemyVehicleBase.
constexpr const char* kTemplates[] = {"Enemies/EnemyObstacle", "Enemies/ShootingEnemy",
                                      "Enemies/MovingEnemy",   "Enemies/BattleZone",
                                      "Enemies/Obstacle",      "Enemies/Shredder"};

class EnemyTemplatesTest : public RunnerTest::RunnerTest {
protected:
    // The root is switched before the pool text is read, so the Pooled/ templates it names are
    // looked up among the shipped assets. The pool is in the scene before a test places an enemy
    // that needs bullets.
    void SetUp() override {
        RunnerTest::SetUp();
        Platform::Resources::SetRoot(BRISA_ASSETS_DIR);
        GameObject* pool = Platform::Resources::LoadTemplateFromText("Pool", R"({
          "name": "ObjectPool", "components": [{"type": "ObjectPool", "fields": {"pools": [
            {"tag": "PlayerBullet", "template": {"template": "Pooled/PlayerBullet"}, "size": 8},
            {"tag": "EnemyBullet", "template": {"template": "Pooled/EnemyBullet"}, "size": 4}]}}]})");
        ASSERT_NE(pool, nullptr);
        Platform::Instantiate(*pool);
    }
    GameObject& Place(const char* path, const Platform::Vector3& position) {
        return Platform::Instantiate(*Platform::Resources::LoadTemplate(path), position,
                                     Platform::Quaternion(1, 0, 0, 0));
    }
};

}  // namespace

TEST_F(EnemyTemplatesTest, EveryTemplateLoadsAndEveryEnemyDiesCleanly) {
    // Loading is asserted first because Place() dereferences the loaded template without a check
    // of its own.
    for (const char* path : kTemplates)
        ASSERT_NE(Platform::Resources::LoadTemplate(path), nullptr) << path;
    float x = -4;
    for (const char* path :
         {"Enemies/EnemyObstacle", "Enemies/ShootingEnemy", "Enemies/MovingEnemy"}) {
        GameObject& enemy = Place(path, {x, 0, 20});
        x += 4;
        Step();
        auto* vehicle = enemy.GetComponent<EnemyVehicleBase>();
        ASSERT_NE(vehicle, nullptr) << path;
        EXPECT_GT(vehicle->GetCurrentHealth(), 0) << path;
        // Taking exactly the current health kills the enemy whatever base health its template
        // sets, so retuning a template does not break the test.
        vehicle->TakeDamage(vehicle->GetCurrentHealth());
        EXPECT_TRUE(vehicle->IsDead()) << path;
    }
    // The work after a death is spread over time, so the run goes on for five seconds before the
    // log is read. A late configuration error would still show up.
    StepSeconds(5);
    // The text after << is evaluated when the expectation fails, so front() is not reached on an
    // empty log.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

TEST_F(EnemyTemplatesTest, TheShootingEnemyFiresDownTheTrackOnceTheRunStarts) {
    Place("Enemies/ShootingEnemy", {0, 0, 30});
    Step();
    // A full second without a bullet shows that shooting waits for GameStarted and not merely for
    // the enemy's first frames.
    StepSeconds(1);
    EXPECT_TRUE(engine.GetScene().FindObjectsOfType<EnemyDamagingProjectile>().empty());
    InLevelController::GameStarted.Invoke();
    // The window must hold the first shot and end before a second one, since exactly one bullet is
    // expected.
    StepSeconds(0.4f);
    auto bullets = engine.GetScene().FindObjectsOfType<EnemyDamagingProjectile>();
    ASSERT_EQ(bullets.size(), 1u);
    // The enemy stands at z = 30 and the player's side is toward smaller z, so a bullet below 28
    // has left in the right direction.
    EXPECT_LT(bullets[0]->GetTransform().Position().z, 28) << "flying toward the player";
    EXPECT_GT(bullets[0]->GetDamage(), 0);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

TEST_F(EnemyTemplatesTest, ThePlayersGunWearsDownAnEnemyStandingInItsWay) {
    GameObject* parts = Platform::Resources::LoadTemplateFromText("Holders", R"({
      "name": "ItemHolders", "components": [{"type": "ItemHolders", "fields": {
        "_carHolder": {"_itemGroups": [{"leveledItem": {"template": "Cars/Car_1"}, "itemIcon": "Icons/Car_1"}]},
        "_weaponHolder": {"_itemGroups": [{"leveledItem": {"template": "Weapons/Weapon_1"}, "itemIcon": "Icons/Weapon_1"}]}}}]})");
    ASSERT_NE(parts, nullptr);
    // The holders supply one car and one weapon, and are live before the player's car is placed.
    Platform::Instantiate(*parts);
    Place("Player/PlayerCar", {0, 0, 0});
    auto& enemy = *Place("Enemies/EnemyObstacle", {0, 0, 30}).GetComponent<EnemyVehicleBase>();
    Step();
    InLevelController::GameStarted.Invoke();
    StepSeconds(2);  // the car closes in without reaching the enemy yet
    // The check is for any loss below the base health, not an exact figure, so it does not depend
    // on the weapon's damage or rate of fire.
    EXPECT_LT(enemy.GetCurrentHealth(), static_cast<float>(enemy.GetBaseHealth()));
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}
