/*
 * Checks the currency counter and the flying coins by stepping simulated time and reading what
 * they show. The counter tests change the balance or raise the static insufficient funds event,
 * then look at the label, the settled amount and the container's tilt. The coin tests build an
 * animator with a given number of coins, start a flight and log its two callbacks in the order
 * they come. The waits are picked to fall just before or just after a known moment, so a change in
 * the animation timings means working them out again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "progression/CurrencyElement.h"
#include "progression/FieldBinder.h"
#include "progression/MovingCoinAnimator.h"
#include "progression/ProgressionTestSupport.h"

namespace {

using Brisa::Game::CurrencyElement;
using Brisa::Game::GameController;
using Brisa::Game::MovingCoinAnimator;

// The counter wired to a label and a container the way the HUD scene wires it.
class CurrencyElementTest : public ProgressionTestSupport::ProgressionTest {
protected:
    // Set-up takes no frame after binding, so each test can set a balance before the counter's
    // first one.
    void SetUp() override {
        ProgressionTest::SetUp();
        text = &MakeText("CurrencyText");
        container = &Create("CoinContainer").GetTransform();
        auto& object = Create("Currency");
        element = &object.AddComponent<CurrencyElement>();
        TestSupport::Bind(*element, "_currencyText", text);
        TestSupport::Bind(*element, "_coinContainer", container);
    }
    Platform::Text* text = nullptr;
    Platform::Transform* container = nullptr;
    CurrencyElement* element = nullptr;
};

TEST_F(CurrencyElementTest, CountsUpToTheNewBalanceAndSettlesAfterOneSecond) {
    // A balance present before the first frame is shown after that frame, without a count from 0.
    Data().EarnCurrency(1000);
    Step();
    EXPECT_EQ(text->text(), "1.000");

    Data().EarnCurrency(11345);  // 12345
    StepSeconds(0.5f);
    const std::string halfway = text->text();
    // Only the two end values are ruled out, which keeps the test independent of the easing curve.
    EXPECT_NE(halfway, "1.000");
    EXPECT_NE(halfway, "12.3K");
    // 0.5 + 0.6 = 1.1 s, just past the one second count. The label is shortened to "12.3K" while
    // CurrentCoin keeps the exact 12345.
    StepSeconds(0.6f);
    EXPECT_EQ(text->text(), "12.3K");
    EXPECT_EQ(element->CurrentCoin(), 12345);
}

TEST_F(CurrencyElementTest, ASecondChangeWithinTheSecondCountsFromTheSettledAmount) {
    Data().EarnCurrency(100);
    Step();
    Data().EarnCurrency(900);  // 1000
    StepSeconds(0.5f);
    Data().PayCurrency(500);  // 500, counted from the settled 100
    Step();
    // One frame into the count from 100 to 500 the label is still close to 100. A count that went
    // on from the half-way value of the interrupted one would already be above 200. Below 1000 the
    // text has no separator, so stoi reads all of it.
    EXPECT_LT(std::stoi(text->text()), 200);
    StepSeconds(1.1f);
    EXPECT_EQ(text->text(), "500");
    EXPECT_EQ(element->CurrentCoin(), 500);
}

TEST_F(CurrencyElementTest, ShakesOnInsufficientFundsAndEndsUpright) {
    Step();
    GameController::InsufficientFundOccured.Invoke();
    Step(3);
    const float angle = container->LocalEulerAngles().z;
    // Euler angles run from 0 to 360, so a small tilt the other way reads as, say, 358 and is
    // folded to -2 before its size is taken.
    EXPECT_GT(std::abs(angle > 180 ? angle - 360 : angle), 0.5f);
    StepSeconds(0.4f);
    EXPECT_NEAR(container->LocalEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_FALSE(Platform::Tween::IsTweening(*container));
}

TEST_F(CurrencyElementTest, StopsListeningWhenDestroyed) {
    Step();
    // The label and the container are separate objects and survive the counter, so they would show
    // a handler that still ran. The extra Step lets the destruction take effect before the events
    // are raised.
    Platform::Destroy(element->GetGameObject());
    Step();
    Data().EarnCurrency(70);
    GameController::InsufficientFundOccured.Invoke();
    Step(90);
    EXPECT_EQ(text->text(), "0");
    EXPECT_NEAR(container->LocalEulerAngles().z, 0.0f, 1e-3f);
}

// Coins parented under the animator, flying to a target object.
class MovingCoinAnimatorTest : public ProgressionTestSupport::ProgressionTest {
protected:
    // Each call creates a new animator and repoints the fixture's members to it; earlier ones stay
    // in the scene. The closing Step gives the animator the frame after which its coins are
    // expected to be hidden.
    MovingCoinAnimator& Build(int coinCount) {
        auto& object = Create("MovingCoin");
        animator = &object.AddComponent<MovingCoinAnimator>();
        std::vector<Platform::Image*> images;
        for (int i = 0; i < coinCount; ++i) {
            auto& coin = Create("Coin" + std::to_string(i), &object.GetTransform());
            images.push_back(&coin.AddComponent<Platform::Image>());
        }
        coins = images;
        target = &Create("Target").GetTransform();
        target->SetPosition({500, 900, 0});
        start = &Create("Start").GetTransform();
        start->SetPosition({10, 20, 0});
        TestSupport::BindList(*animator, "_coins", images);
        TestSupport::Bind(*animator, "_targetPosition", target);
        Step();
        return *animator;
    }
    void MoveRecording() {
        animator->Move([this] { calls.push_back("first"); }, [this] { calls.push_back("last"); });
    }
    MovingCoinAnimator* animator = nullptr;
    std::vector<Platform::Image*> coins;
    Platform::Transform* target = nullptr;
    Platform::Transform* start = nullptr;
    std::vector<std::string> calls;
};

TEST_F(MovingCoinAnimatorTest, CoinsAreHiddenUntilTheyFlyAndHiddenAgainOnArrival) {
    Build(3);
    for (auto* coin : coins)
        EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
    MoveRecording();
    for (auto* coin : coins)
        EXPECT_TRUE(coin->GetGameObject().ActiveSelf());
    // Adds up to 1.70 s, 0.05 s short of the first landing. The next 0.3 s reach 2.0 s, past the
    // third coin at 1.85 s.
    StepSeconds(0.05f + 0.5f + 0.2f + 0.95f);  // coin 0 lands at 1.75 s
    EXPECT_TRUE(calls.empty());
    StepSeconds(0.3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
    for (auto* coin : coins)
        EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(animator->GetDuration(), 1.0f);
}

TEST_F(MovingCoinAnimatorTest, FirstArrivesBeforeLastAndEachIsCalledOnce) {
    struct Case {
        int coins;
        std::vector<std::string> expected;
    };
    // A single coin is both first and last and triggers both callbacks. With no coins neither is
    // called, so a caller cannot wait for them in that case.
    const std::vector<Case> cases = {
        {1, {"first", "last"}},
        {4, {"first", "last"}},
        {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        calls.clear();
        Build(c.coins);
        MoveRecording();
        if (c.coins > 1) {
            // Coin 0 lands 0.05 s before coin 1.
            StepSeconds(0.05f + 0.5f + 0.2f + 1.0f + 0.02f);
            EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
        }
        StepSeconds(3.0f);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(MovingCoinAnimatorTest, CoinsLandOnTheTarget) {
    Build(2);
    // Both callbacks may be null. Coin 1 is down by 1.80 s, and its position can still be read
    // once it is hidden.
    animator->Move(nullptr, nullptr);
    StepSeconds(2.0f);
    const Platform::Vector3 at = coins[1]->GetTransform().Position();
    EXPECT_NEAR(at.x, 500.0f, 2.0f);
    EXPECT_NEAR(at.y, 900.0f, 2.0f);
}

}  // namespace
