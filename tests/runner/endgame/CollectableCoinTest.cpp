// Coins on the road: what one pays, its effect, and the level's end switching it off.

#include <gtest/gtest.h>

#include "flow/level/LevelBehaviour.h"
#include "platform/physics/Collider.h"
#include "progression/UpgradeContainer.h"
#include "runner/controllers/endgame/CollectableCoinController.h"
#include "runner/endgame/EndZoneTestSupport.h"

using namespace Brisa::Runner;
using Brisa::Game::ObjectPool;
using Platform::GameObject;
using Platform::Vector3;

namespace {

class CollectableCoinTest : public EndZoneTest::EndZoneTest {
protected:
    GameObject& DropCoin(const Vector3& at) {
        return *ObjectPool::Instance()->SpawnFromPool("Coin", at, Platform::Quaternion(1, 0, 0, 0));
    }
    // A bare collider tagged "Player", off the road until moved.
    GameObject& MakeCarVolume() {
        GameObject& volume = Create("CarVolume");
        volume.SetTag("Player");
        volume.GetTransform().SetPosition({0, 0, -50});
        volume.AddComponent<Platform::BoxCollider>().SetIsTrigger(true);
        return volume;
    }
};

}  // namespace

TEST_F(CollectableCoinTest, EachCoinPaysTheIncomeCoefficientTruncated) {
    const struct {
        float coef;
        int pays;
    } cases[] = {{1, 1}, {3.7f, 3}, {12.99f, 12}, {0.95f, 0}};
    GameObject& car = MakeCarVolume();
    for (const auto& c : cases) {
        income.incomeCoef = c.coef;
        Data().SetCurrencyAmount(100);
        GameObject& coin = DropCoin({2, 0, 30});
        Step(2);
        car.GetTransform().SetPosition({2, 0, 30});
        Step(2);
        EXPECT_EQ(Data().CurrencyAmount(), 100 + c.pays) << c.coef;
        EXPECT_FALSE(coin.ActiveSelf()) << "back to the pool";
        car.GetTransform().SetPosition({0, 0, -50});
        Step(2);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CollectableCoinTest, CollectingShowsTheEffectAtTheCoinsEffectPointForItsDuration) {
    GameObject& car = MakeCarVolume();
    DropCoin({-3, 0, 20});
    Step();
    car.GetTransform().SetPosition({-3, 0, 20});
    Step(2);
    Vector3 sparkles;
    ASSERT_EQ(ActiveOf("CoinCollectFX", &sparkles), 1);
    EXPECT_EQ(sparkles, Vector3(-3, 1, 20));
    StepSeconds(1.4f);
    EXPECT_EQ(ActiveOf("CoinCollectFX"), 1);
    StepSeconds(0.2f);
    EXPECT_EQ(ActiveOf("CoinCollectFX"), 0) << "1.5 s";
}

TEST_F(CollectableCoinTest, OtherCollidersLeaveTheCoin) {
    GameObject& other = MakeCarVolume();
    other.SetTag("Enemy");
    GameObject& coin = DropCoin({0, 0, 0});
    other.GetTransform().SetPosition({0, 0, 0});
    Step(2);
    EXPECT_TRUE(coin.ActiveSelf());
    EXPECT_EQ(Data().CurrencyAmount(), 0);
}

// A coin listens to the level's end from its first hand-out until it is switched off; the
// pool's next hand-out of the same copy does not listen again.
TEST_F(CollectableCoinTest, TheLevelsEndSwitchesOffEveryCoinAlsoAReusedOne) {
    GameObject& first = DropCoin({0, 0, 10});
    GameObject& second = DropCoin({4, 0, 10});
    Step();
    Brisa::Game::LevelBehaviour::Completed.Invoke(true);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_FALSE(second.ActiveSelf());

    GameObject& reused = DropCoin({0, 0, 10});
    EXPECT_EQ(&reused, &first) << "the pool's two copies come round again";
    Step();
    Brisa::Game::LevelBehaviour::Completed.Invoke(false);
    EXPECT_FALSE(reused.ActiveSelf()) << "a reused copy is left on the road";
}

// The game's own progression: the income table's coefficient at the player's IncomeLevel,
// and one coin per coin without an upgrade container.
TEST_F(CollectableCoinTest, TheGamesProgressionPaysTheIncomeTableAtThePlayersLevel) {
    Brisa::Runner::RunnerProgression::SetSource(nullptr);
    EXPECT_EQ(CollectableCoinController::CoinValue(), 1) << "no upgrade container";
    Brisa::Game::UpgradeDictionary tables;
    for (auto type : {Brisa::Game::UpgradeType::AttackSpeed, Brisa::Game::UpgradeType::Weapon,
                      Brisa::Game::UpgradeType::Experience})
        tables.Add(type, {{50, 1}});
    tables.Add(Brisa::Game::UpgradeType::Income, {{50, 1}, {60, 2.5f}, {70, 4.2f}});
    Create("Upgrades")
        .AddComponent<Brisa::Game::UpgradeContainer>()
        .SetUpgradeDictionary(std::move(tables));
    Data().SetIncomeLevel(3);
    EXPECT_EQ(CollectableCoinController::CoinValue(), 4);
}
