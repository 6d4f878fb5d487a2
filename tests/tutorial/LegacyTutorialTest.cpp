// The older per-gesture tutorial kit: its controller's refusals and its hold animation.

#include <gtest/gtest.h>

#include <string>

#include "flow/input/InputController.h"
#include "helpers/EngineFixture.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Ui.h"
#include "tutorial/TutorialTestSupport.h"
#include "tutorial/legacy/TutorialController.h"

namespace {

using Brisa::Game::InputController;
using namespace Brisa::Game::Legacy;
using Platform::Vector3;

// A scene with both gesture tutorials under one canvas and a controller that knows Hold and Drag.
// Swipe is left out on purpose of the dictionary, which gives the tests a type to be refused.
class LegacyTutorials : public TestSupport::EngineTest {
protected:
    LegacyTutorials() {
        // The statics are cleared before anything is built, and again in the destructor once the
        // engine has shut down, so that neither an earlier test nor this one's shutdown leaves
        // state behind.
        TutorialTestSupport::ResetStatics();
        engine.AddSystem<Platform::EventSystem>(engine.GetScene());
        engine.AddSystem<Platform::TweenSystem>(engine.time());
        Create("Input").AddComponent<InputController>();
        Platform::Canvas& canvas = Platform::Ui::CreateCanvas("Tutorials", 9);
        controller = &canvas.GetGameObject().AddComponent<TutorialController>();
        hold = &MakeTutorial<OldHoldTutorial>("Hold", canvas);
        drag = &MakeTutorial<OldDragTutorial>("Drag", canvas);
        controller->Tutorials().Set(TutorialType::Hold, hold);
        controller->Tutorials().Set(TutorialType::Drag, drag);
    }
    ~LegacyTutorials() override {
        engine.Shutdown();
        TutorialTestSupport::ResetStatics();
    }

    // A tutorial object (inactive until played) with a hand image and a touch mark.
    template <typename T>
    T& MakeTutorial(const std::string& name, Platform::Canvas& canvas) {
        Platform::GameObject& object = Platform::Ui::CreateObject(name, &canvas.GetTransform());
        Platform::GameObject& hand = Platform::Ui::CreateObject("Hand", &object.GetTransform());
        Platform::GameObject& mark = Platform::Ui::CreateObject("Mark", &object.GetTransform());
        T& tutorial = object.AddComponent<T>();
        // The casts to RectTransform are unchecked: they rely on the objects being made by
        // Ui::CreateObject.
        tutorial.HandImage = static_cast<Platform::RectTransform*>(&hand.GetTransform());
        // This branch is compiled for the hold tutorial alone, the one given a mark to grow under
        // the hand.
        if constexpr (std::is_same_v<T, OldHoldTutorial>)
            tutorial.SetHoldPoint(static_cast<Platform::RectTransform*>(&mark.GetTransform()));
        // Switched off after its parts are wired, so a tutorial found active later in a test was
        // activated by Play.
        object.SetActive(false);
        return tutorial;
    }
    // Counts exact matches, so an expected 1 also proves that the message was not logged twice.
    int Errors(const std::string& message) {
        int count = 0;
        for (const auto& entry : log.Entries())
            count += entry.type == Platform::LogType::Error && entry.message == message ? 1 : 0;
        return count;
    }

    TutorialController* controller = nullptr;
    OldHoldTutorial* hold = nullptr;
    OldDragTutorial* drag = nullptr;
};

TEST_F(LegacyTutorials, PlayRefusesUnknownTypesAndASecondRunningTutorial) {
    controller->Play(TutorialType::Swipe);
    EXPECT_EQ(Errors("There is not a tutorial with type: type"), 1);
    EXPECT_EQ(controller->ActiveTutorial(), nullptr);

    controller->Play(TutorialType::Hold, {}, "Hold it");
    EXPECT_EQ(controller->ActiveTutorial(), hold);
    EXPECT_TRUE(hold->GetGameObject().ActiveSelf());
    EXPECT_FALSE(hold->IsClicked);

    // The refusal has to leave both sides alone: Hold keeps the slot and Drag's object stays
    // inactive.
    controller->Play(TutorialType::Drag);
    EXPECT_EQ(Errors("There is a tutorial which is currently running!"), 1);
    EXPECT_EQ(controller->ActiveTutorial(), hold);
    EXPECT_FALSE(drag->GetGameObject().ActiveSelf());

    // The event is invoked directly, without a simulated touch. The press marks the hold as
    // clicked, hides it and frees the slot, which is why the same Play(Drag) that was refused
    // above now succeeds.
    InputController::PointerDown.Invoke();  // the player presses: the hold is done
    EXPECT_TRUE(hold->IsClicked);
    EXPECT_FALSE(hold->GetGameObject().ActiveSelf());
    controller->Play(TutorialType::Drag);
    EXPECT_EQ(controller->ActiveTutorial(), drag);
    EXPECT_TRUE(drag->GetGameObject().ActiveSelf());

    // Stopping through the controller sets the same IsClicked flag as a press does.
    controller->StopActiveTutorial();
    EXPECT_TRUE(drag->IsClicked);
}

// At multiplier 2 one loop takes 1.2 s: the hand shrinks in 0.45 s, the mark grows in
// 0.45 s, both come back in 0.3 s.
TEST_F(LegacyTutorials, HoldLoopFollowsItsSpeedMultiplier) {
    controller->Play(TutorialType::Hold, {}, "", 2.0f);
    const Platform::Transform& hand = *hold->HandImage;
    const Platform::Transform& mark = *hold->HoldPoint();
    struct Expected {
        int frame;
        float hand;
        float mark;
    };
    // At 60 frames per second, frame 27 is 0.45 s (hand shrunk), 54 is 0.9 s (mark grown) and 72
    // is 1.2 s (both back). Frame 99 is 1.65 s, which is 0.45 s into the second loop, so it shows
    // that the loop repeats.
    int frame = 0;
    for (const Expected& expected : {Expected{27, 0.9f, 1.0f}, Expected{54, 0.9f, 1.5f},
                                     Expected{72, 1.0f, 1.0f}, Expected{99, 0.9f, 1.0f}}) {
        // The table holds absolute frames, so the steps taken are the differences: 27, 27, 18 and
        // 27.
        Step(expected.frame - frame);
        frame = expected.frame;
        EXPECT_NEAR(hand.LocalScale().x, expected.hand, 0.01f) << "frame " << frame;
        EXPECT_NEAR(mark.LocalScale().x, expected.mark, 0.01f) << "frame " << frame;
    }
    InputController::PointerDown.Invoke();
    // The hand was at 0.9 after the last step. No frame runs between the press and this check, so
    // its scale is put back at once and exactly, not by an animation.
    EXPECT_EQ(hand.LocalScale(), Vector3(1.0f));
}

}  // namespace
