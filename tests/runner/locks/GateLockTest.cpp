/*
 * Exercises gate locks by damaging them directly, with bullets and with the player's car, then
 * reading the lock, its view, its falling blockers and the gate behind it. Fixture tests build a
 * lock and gate pair with Make(), step a frame so the pair is set up, and then hit the lock.
 * Damage events go into one shared list, and the random seed is fixed so that scatter repeats. The
 * last tests switch to the shipped lock templates and check their messages and piece counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/Resources.h"
#include "runner/RunnerTestSupport.h"
#include "runner/controllers/gates/GateWithDamageChangeAmount.h"
#include "runner/controllers/locks/GateLockWithDamageChangeAmount.h"
#include "runner/controllers/locks/GateLockWithSetChangeAmount.h"
#include "runner/views/DamageNumber.h"
#include "runner/views/locks/GateLockView.h"

using namespace Brisa::Runner;
using Platform::GameObject;
using Platform::Vector3;

namespace {

// One copy of a fixture: a speed gate ("Gate", amount 5) with a lock ("Lock") one unit in
// front of it.
struct LockedGate {
    // The pointers are borrowed from objects in the scene, so a LockedGate is valid only while its
    // copy exists.
    GameObject* root;
    BaseGateLockController* lock;
    GateLockView* view;
    BaseGateBehavior* gate;

    Vector3 LockPosition() const { return lock->GetTransform().Position(); }
    Vector3 GatePosition() const { return gate->GetTransform().Position(); }
    GameObject& Child(const char* path) const {
        return root->GetTransform().Find(path)->GetGameObject();
    }
    Platform::Collider* GateCollider() const { return gate->GetComponent<Platform::Collider>(); }
    Platform::Collider* LockCollider() const { return lock->GetComponent<Platform::Collider>(); }
    // The pieces come in child order, which the tests read as bottom to top: index 0 stands lowest
    // and index 3 is the top one of four.
    std::vector<Platform::Rigidbody*> Blockers() const {
        std::vector<Platform::Rigidbody*> blockers;
        Platform::Transform& parent = *root->GetTransform().Find("Lock/Blockers");
        for (int i = 0; i < parent.ChildCount(); ++i)
            blockers.push_back(
                parent.GetChild(i)->GetGameObject().GetComponent<Platform::Rigidbody>());
        return blockers;
    }
    // One character per blocker, bottom to top: 'x' once it falls, '.' while it stands.
    std::string Falling() const {
        std::string pattern;
        for (Platform::Rigidbody* blocker : Blockers()) {
            // A piece counts as falling when physics moves it and gravity pulls it. With just one
            // of the two it would still hang in place.
            const bool falls = !blocker->IsKinematic() && blocker->UseGravity();
            pattern += falls ? 'x' : '.';
        }
        return pattern;
    }
};

class GateLockTest : public RunnerTest::RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        LoadRunnerScene();
        // A fixed seed makes each test start from the same random sequence. A test that compares
        // two runs sets it again itself.
        Platform::Rand::Seed(7);
    }
    // Lock and gate are siblings below the copied root, and the returned braces fill LockedGate in
    // the order its fields are declared. The position moves the whole pair, so several can stand
    // in one scene without touching.
    LockedGate Make(const std::string& fixture, const Vector3& position = {0, 0, 30}) {
        GameObject* original = Platform::Resources::LoadTemplate("locks/" + fixture);
        GameObject& copy =
            Platform::Instantiate(*original, position, Platform::Quaternion(1, 0, 0, 0));
        GameObject& lockObject = copy.GetTransform().Find("Lock")->GetGameObject();
        return {&copy, lockObject.GetComponent<BaseGateLockController>(),
                lockObject.GetComponent<GateLockView>(),
                copy.GetTransform().Find("Gate")->GetGameObject().GetComponent<BaseGateBehavior>()};
    }
    // A player bullet of `damage` appears at `at`; two frames let a fixed step see it. The
    // bullet is still active afterwards when it hit nothing.
    GameObject& Fire(float damage, const Vector3& at) {
        GameObject* original = Platform::Resources::LoadTemplate("Pooled/Bullet");
        GameObject& bullet = Platform::Instantiate(*original, at, Platform::Quaternion(1, 0, 0, 0));
        // The damage is set before the bullet is activated, so a contact in the first physics step
        // already carries the right amount.
        bullet.GetComponent<PlayerDamagingProjectile>()->SetupProjectile(damage);
        bullet.SetActive(true);
        Step(2);
        return bullet;
    }
    // Appends to the shared list and returns that same list, not a copy. Recording several
    // subjects mixes their hits, and the handler stays attached for the subject's life, so a test
    // that loops must clear the list itself.
    std::vector<float>& Record(DamageableBase& subject) {
        subject.TookDamage.Add([this](float d) { hits.push_back(d); });
        return hits;
    }
    // The fallen pieces stand at the end because the top one goes first: Pattern(4, 1) is "...x"
    // and Pattern(4, 3) is ".xxx", matching what Falling() builds.
    static std::string Pattern(int blockers, int fallen) {
        return std::string(static_cast<size_t>(blockers - fallen), '.') +
               std::string(static_cast<size_t>(fallen), 'x');
    }
    static Platform::Material* Mat(const char* name) {
        return Platform::Resources::Load<Platform::Material>(std::string("Materials/") + name);
    }
    // Returns the shared material so that it can be compared by pointer with the one Mat() loads.
    // An instance made for this renderer alone would not compare equal.
    static Platform::Material* MiddlePanel(const LockedGate& locked) {
        return locked.Child("Gate/Panel").GetComponent<Platform::MeshRenderer>()->SharedMaterial();
    }
    int DamageNumbersShown() {
        return static_cast<int>(engine.GetScene().FindObjectsOfType<DamageNumber>().size());
    }

    // Starts empty in each test, since the framework builds a new fixture object for every one.
    std::vector<float> hits;
};

}  // namespace

TEST_F(GateLockTest, BlockersFallInStepWithTheHealthLostFromTheTopDown) {
    struct Case {
        const char* what;
        std::vector<float> hits;
        // Per hit: pieces fallen right after it, then after each of the next frames.
        std::vector<std::vector<int>> fallenByFrame;
        // Per hit (NAN: not checked): the health share left over for the next piece.
        std::vector<float> carried;
        bool dies;
    };
    // With 100 health and four pieces, one piece falls per 0.25 of health lost. A hit of 30 loses
    // 0.3, drops one and carries 0.05. A hit of 60 drops two and carries 0.1. A hit of 95 drops
    // three and carries 0.2, and the killing hit then drops the piece that is left.
    const Case cases[] = {
        {"hits of 30: one piece each, fractions carried; the fourth kills and drops the last",
         {30, 30, 30, 30},
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}},
         {0.05f, 0.1f, 0.15f, NAN},
         true},
        {"a hit of 60 drops two pieces on consecutive frames", {60}, {{1, 2, 2}}, {0.1f}, false},
        {"a hit of 95 drops three, one a frame; the kill drops the fourth",
         {95, 5},
         {{1, 2, 3, 3}, {4, 4}},
         {0.2f, NAN},
         true},
    };
    float x = 0;
    for (const Case& c : cases) {
        // The locks stand at x = 20, 40 and 60, so pieces left over from one case cannot touch the
        // next.
        LockedGate locked = Make("LockedGate", {x += 20, 0, 30});
        Step();
        for (size_t h = 0; h < c.hits.size(); ++h) {
            locked.lock->TakeDamage(c.hits[h]);
            const std::vector<int>& frames = c.fallenByFrame[h];
            // The first entry is read before any Step(), so the first piece must fall inside the
            // TakeDamage() call. Further pieces owed by the same hit follow one per frame.
            EXPECT_EQ(locked.Falling(), Pattern(4, frames[0])) << c.what << ", hit " << h;
            for (size_t f = 1; f < frames.size(); ++f) {
                Step();
                EXPECT_EQ(locked.Falling(), Pattern(4, frames[f]))
                    << c.what << ", hit " << h << ", frame " << f;
            }
            // NAN marks the killing hits, whose remainder is of no interest. It needs isnan()
            // because NAN compares unequal even to itself.
            if (!std::isnan(c.carried[h])) {
                EXPECT_NEAR(locked.view->GetBlockerAnimator()->GetPercentageTracker(), c.carried[h],
                            1e-5f)
                    << c.what << ", hit " << h;
            }
            // A killing hit leaves the bar where it was, so the bar matches the remaining health
            // just while the lock lives.
            if (!locked.lock->IsDead()) {
                const float bar = locked.lock->GetRemainingHealth() / 100.0f;
                EXPECT_FLOAT_EQ(locked.view->GetHealthBarValue(), bar) << c.what;
                EXPECT_FLOAT_EQ(locked.Child("Lock/Bar/Pivot").GetTransform().LocalScale().x, bar)
                    << c.what << ": the world bar follows the slider";
            }
        }
        EXPECT_EQ(locked.lock->IsDead(), c.dies) << c.what;
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(GateLockTest, AFallingPieceIsPushedBackTowardTheCarTheSameWayForTheSameSeed) {
    std::vector<Vector3> velocities;
    for (float x : {-20.0f, 20.0f}) {
        LockedGate locked = Make("LockedGate", {x, 0, 30});
        Step();
        const std::vector<Platform::Rigidbody*> blockers = locked.Blockers();
        const Vector3 standing = blockers[0]->GetTransform().Position();
        // The seed is set after the lock is built and stepped, directly before the hit, so random
        // draws made during setup cannot shift the push.
        Platform::Rand::Seed(11);
        locked.lock->TakeDamage(30);
        Step(2);
        // Index 3 is the top piece, the first to fall. Its push is along negative z, toward the
        // approaching car, with no sideways part.
        const Vector3 velocity = blockers[3]->Velocity();
        EXPECT_LE(velocity.z, -4.0f);
        EXPECT_GE(velocity.z, -10.0f);
        EXPECT_EQ(velocity.x, 0.0f);
        EXPECT_LT(blockers[3]->GetTransform().Position().z, locked.LockPosition().z);
        EXPECT_EQ(blockers[0]->GetTransform().Position(), standing) << "the others stand still";
        EXPECT_EQ(blockers[0]->Velocity(), Vector3(0, 0, 0));
        velocities.push_back(velocity);
    }
    // The locks stand 40 units apart, so equal velocities also show that the push does not depend
    // on where the lock is.
    EXPECT_EQ(velocities[0], velocities[1]);
}

TEST_F(GateLockTest, ASetAmountLockDiesOnTheTenthBulletWhateverItsDamage) {
    float x = 0;
    for (float damage : {0.5f, 50.0f}) {
        LockedGate locked = Make("SetLockedGate", {x += 20, 0, 30});
        Step();
        // The list still holds the previous lock's nine hits, which would spoil the comparison
        // below.
        hits.clear();
        Record(*locked.lock);
        for (int bullet = 1; bullet <= 9; ++bullet)
            Fire(damage, locked.LockPosition());
        EXPECT_FALSE(locked.lock->IsDead()) << damage;
        // Each bullet costs one of ten points whether it carries 0.5 or 50 damage, so nine bullets
        // leave exactly 1 and are reported as 1 each.
        EXPECT_EQ(locked.lock->GetRemainingHealth(), 1.0f) << damage;
        EXPECT_EQ(hits, std::vector<float>(9, 1.0f)) << damage;
        Fire(damage, locked.LockPosition());
        EXPECT_TRUE(locked.lock->IsDead()) << damage;
        EXPECT_EQ(hits.size(), 9u) << "the killing bullet raises no TookDamage";
    }
}

TEST_F(GateLockTest, AnEmptyBlockerListDropsNothingAndTheLockStillOpens) {
    LockedGate locked = Make("SetLockedGate");
    Step();
    GateBlockerAnimator& animator = *locked.view->GetBlockerAnimator();
    // With no pieces the health share per piece is infinite. No loss can reach it, so the animator
    // never tries to drop a piece that is not there.
    EXPECT_TRUE(std::isinf(animator.GetPercentageToPlayAnimation()));
    EXPECT_FALSE(animator.CheckIfAnyBlockersLeft());
    for (int bullet = 0; bullet < 10; ++bullet) {
        locked.lock->TakeDamage(1);
        Step();
    }
    EXPECT_TRUE(locked.lock->IsDead());
    EXPECT_EQ(animator.GetBlockersDropped(), 0);
    EXPECT_FALSE(locked.Child("Lock/Bar").ActiveSelf());
    // Opening the gate must depend on the lock's death and not on the last blocker falling, since
    // here none ever falls.
    EXPECT_FALSE(locked.gate->IsGateLocked());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(GateLockTest, TheKillingHitShowsNoNumberAndHidesTheBarWhereItWas) {
    LockedGate locked = Make("LockedGate");
    Step();
    locked.lock->TakeDamage(30);
    std::vector<DamageNumber*> numbers = engine.GetScene().FindObjectsOfType<DamageNumber>();
    // Asserted rather than expected because the next lines read numbers[0].
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->GetLabel()->text(), "30");
    EXPECT_EQ(numbers[0]->GetTransform().Position(), locked.GatePosition() + Vector3(0, 2, 0))
        << "thrown by the gate's view at the gate's hit point";
    EXPECT_TRUE(locked.Child("Lock/Bar").ActiveSelf());

    // The lock has 70 left, so 80 kills it. The count stays at the one number from the first hit,
    // and the bar is hidden at 0.7 instead of first dropping to 0.
    locked.lock->TakeDamage(80);
    EXPECT_TRUE(locked.lock->IsDead());
    EXPECT_EQ(DamageNumbersShown(), 1) << "no number for the killing hit";
    EXPECT_FLOAT_EQ(locked.view->GetHealthBarValue(), 0.7f) << "the bar did not move";
    EXPECT_FALSE(locked.Child("Lock/Bar").ActiveSelf());
}

TEST_F(GateLockTest, RunningIntoTheLockKnocksTheCarBackOnlyOnce) {
    LockedGate locked = Make("LockedGate");
    Step();
    const float lockZ = locked.LockPosition().z;
    // The player appears inside the lock, so contact happens at once without a drive up to it.
    PlayerController& player = SpawnPlayer(locked.LockPosition());
    Record(player);
    Step(2);
    EXPECT_EQ(hits, std::vector<float>{20});
    EXPECT_TRUE(locked.lock->GetIsTriggered());
    // Knocked back, the car drives on by itself, into the lock again and through it.
    float nearest = lockZ;
    // The lowest z over 120 frames is the far end of the knock-back, after which the car drives
    // forward again. Recording it each frame avoids having to know when the turn comes.
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        nearest = std::min(nearest, player.GetTransform().Position().z);
    }
    EXPECT_NEAR(nearest, lockZ - 4, 0.01f) << "knocked back 4 units";
    EXPECT_GT(player.GetTransform().Position().z, lockZ + 2) << "it came back and drove through";
    // The triggered flag set by the first contact outlasts the knock-back, so the car can pass a
    // lock that is still alive.
    EXPECT_EQ(hits, std::vector<float>{20}) << "the second contact does nothing";
    EXPECT_EQ(locked.lock->GetRemainingHealth(), 100.0f) << "the car does not hurt the lock";
}

TEST_F(GateLockTest, TheGateBehindStaysShutAndInactiveUntilTheLockDies) {
    LockedGate locked = Make("LockedGate");
    Step();
    BaseGateBehavior& gate = *locked.gate;
    const Vector3 atGate = locked.GatePosition();
    EXPECT_TRUE(gate.IsGateLocked());
    EXPECT_EQ(MiddlePanel(locked), Mat("Inactive"));
    EXPECT_FALSE(gate.CanTakeDamage());
    EXPECT_FALSE(gate.GetCanTriggerWithGate());
    EXPECT_FALSE(locked.GateCollider()->Enabled());
    GameObject& missed = Fire(8, atGate);
    EXPECT_TRUE(missed.ActiveSelf()) << "the bullet found nothing to hit";
    // The bullet is put away because it sits at the gate and could hit it once the gate opens,
    // which would spoil the amount checked later.
    missed.SetActive(false);
    // A direct call skips the disabled collider and shows that the locked gate refuses damage by
    // itself as well.
    gate.TakeDamage(8);
    EXPECT_EQ(gate.GetEffectAmount(), 5.0f) << "bullets on the locked gate have no effect";

    Record(*locked.lock);
    locked.lock->TakeDamage(100);
    EXPECT_TRUE(locked.lock->IsDead());
    EXPECT_FALSE(locked.LockCollider()->Enabled());
    EXPECT_FALSE(gate.IsGateLocked());
    EXPECT_TRUE(gate.GetCanTriggerWithGate());
    EXPECT_TRUE(locked.GateCollider()->Enabled());
    EXPECT_EQ(MiddlePanel(locked), Mat("Good"));
    locked.lock->TakeDamage(5);
    // The list is empty for two reasons at once: the killing hit of 100 raises no TookDamage, and
    // the later hit of 5 is refused.
    EXPECT_TRUE(hits.empty()) << "hits after death are refused";

    Fire(8, atGate);
    // The gate starts at 5 and the bullet adds 8, giving 13. The earlier shot and the direct hit
    // on the locked gate must not have counted.
    EXPECT_EQ(gate.GetEffectAmount(), 13.0f) << "the opened gate is shootable";
    PlayerController& player = SpawnPlayer();
    // The player gets one frame at its spawn point before it is moved onto the gate, so the
    // contact comes from a player that is already running.
    Step();
    player.GetTransform().SetPosition(atGate);
    Step(2);
    EXPECT_FALSE(gate.GetGameObject().ActiveSelf()) << "and the car drives through it";
}

TEST_F(GateLockTest, AnUnlinkedLockLogsWhatIsMissingAndStillBreaks) {
    Platform::Resources::SetRoot(BRISA_ASSETS_DIR);
    GameObject* original = Platform::Resources::LoadTemplate("Locks/GateLock");
    ASSERT_NE(original, nullptr);
    GameObject& copy =
        Platform::Instantiate(*original, {0, 0, 30}, Platform::Quaternion(1, 0, 0, 0));
    Step();
    // Asserted because the next lines index two entries. The order matters too: the message about
    // _gateView comes before the one about _targetGate.
    ASSERT_EQ(Errors(), 2);
    EXPECT_NE(log.Entries()[0].message.find("_gateView"), std::string::npos);
    EXPECT_NE(log.Entries()[1].message.find("GateLock(Clone) has no _targetGate"),
              std::string::npos);
    auto* lock = copy.GetComponent<BaseGateLockController>();
    // A frame follows each hit so that a piece still owed can fall before the next hit arrives.
    for (int bullet = 0; bullet < 4; ++bullet) {
        lock->TakeDamage(10);
        Step();
    }
    EXPECT_TRUE(lock->IsDead());
    EXPECT_EQ(copy.GetComponent<GateLockView>()->GetBlockerAnimator()->GetBlockersDropped(), 4);
    EXPECT_FALSE(copy.GetTransform().Find("HealthBar")->GetGameObject().ActiveSelf());
    // The count is still 2, so neither the hits nor the death complained again about the missing
    // links.
    EXPECT_EQ(Errors(), 2);
}

TEST(LockTemplates, EveryLockTemplateLoadsWithoutAMessage) {
    // This test has no fixture, so it makes its own log capture and engine. The capture is
    // declared first and so outlives the engine, catching messages up to its end.
    Platform::ScopedLogCapture log;
    Platform::Engine engine;
    // The root is shared by the whole process, so it is remembered here and put back at the end
    // for tests that run later.
    const std::filesystem::path previousRoot = Platform::Resources::Root();
    Platform::Resources::SetRoot(BRISA_ASSETS_DIR);
    struct Case {
        const char* path;
        int blockers;
    };
    for (const Case& c : {Case{"Locks/GateLock", 4}, Case{"Locks/GateLockSetAmount", 5}}) {
        GameObject* lock = Platform::Resources::LoadTemplate(c.path);
        ASSERT_NE(lock, nullptr) << c.path;
        EXPECT_NE(lock->GetComponent<BaseGateLockController>(), nullptr) << c.path;
        EXPECT_NE(lock->GetComponent<GateLockView>(), nullptr) << c.path;
        // The piece count is fixed per template because it sets how much health each piece stands
        // for.
        EXPECT_EQ(lock->GetTransform().Find("Blockers")->ChildCount(), c.blockers) << c.path;
    }
    EXPECT_EQ(log.Entries().size(), 0u) << log.Entries().front().message;
    Platform::Resources::SetRoot(previousRoot);
}
