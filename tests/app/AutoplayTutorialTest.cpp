// The autoplay driver follows the tutorial hand as a player does, through pointer input:
// it drags where a drag hand shows, taps where the frozen race's hand taps, and presses
// the element a focus lifts above the input blocker when the hand's point is blocked.

#include <gtest/gtest.h>

#include <memory>

#include "app/Autoplay.h"
#include "drag/ShiftController.h"
#include "flow/input/InputController.h"
#include "flow/level/LevelController.h"
#include "platform/core/Time.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Ui.h"
#include "tutorial/TutorialTestSupport.h"
#include "tutorial/presenters/TutorialController.h"
#include "tutorial/presenters/TutorialUtils.h"

namespace {

using Brisa::Game::InputController;
using Brisa::Game::LevelController;
using Brisa::Game::ShiftController;
using Brisa::Tutorial::TutorialController;
using Brisa::Tutorial::TutorialSequenceType;
using TutorialTestSupport::TutorialSession;

class AutoplayFollowsTheHand : public ::testing::Test {
protected:
    AutoplayFollowsTheHand() {
        session = std::make_unique<TutorialSession>(dir.Path());
        session->engine.AddSystem<Brisa::App::AutoplayDriver>(Brisa::App::AutoplaySettings{});
    }
    ~AutoplayFollowsTheHand() override {
        InputController::PointerDown.Remove(_gauge);
        session.reset();
    }

    // The joystick hand of the first level is answered with a drag; then the race starts
    // and the gauge (played by the test) shifts at every press.
    void StartFrozenRace() {
        ASSERT_TRUE(session->StepUntilLevelRuns());
        ASSERT_GE(
            session->StepUntil(
                [&] {
                    return Sequence(TutorialSequenceType::MoveWithJoystickSequence).IsCompleted();
                },
                120),
            0)
            << "the drag hand was not answered";
        LevelController::instance()->SwitchToDragVariant();
        ASSERT_TRUE(session->StepUntilLevelRuns(TutorialSession::DragRace));
        session->Step(30);  // the race's first tap
        _gauge = InputController::PointerDown.Add([this] {
            ++presses;
            if (Platform::Time::TimeScale() == 0.0f)
                ShiftController::IncreasedGear.Invoke();
        });
        ShiftController::ReachedPerfectPercentage.Invoke();
        ASSERT_EQ(Platform::Time::TimeScale(), 0.0f);
    }
    Brisa::Tutorial::TutorialSequence& Sequence(TutorialSequenceType type) {
        return session->Sequence(type);
    }

    StatsTestSupport::TempDir dir;
    Platform::ScopedLogCapture log;
    std::unique_ptr<TutorialSession> session;
    int presses = 0;

private:
    TillerUtils::EventToken _gauge = 0;
};

TEST_F(AutoplayFollowsTheHand, TapsWhereTheFrozenRaceHandTaps) {
    StartFrozenRace();
    EXPECT_GE(session->StepUntil([] { return Platform::Time::TimeScale() == 1.0f; }, 60), 0);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(TutorialController::IsTutorialActive());
}

TEST_F(AutoplayFollowsTheHand, PressesWhatAFocusLetsThrough) {
    StartFrozenRace();
    Platform::GameObject& object =
        Platform::Ui::CreateObject("ShiftButton", &session->At("UiCanvas").transform());
    auto& rect = static_cast<Platform::RectTransform&>(object.transform());
    rect.SetAnchoredPosition({300, -500});
    rect.SetSizeDelta({200, 160});
    object.AddComponent<Platform::Image>();
    int clicks = 0;
    object.AddComponent<Platform::Button>().onClick().AddListener([&] { ++clicks; });
    Brisa::Tutorial::TutorialUtils::SetFocus(
        std::dynamic_pointer_cast<Brisa::Tutorial::TutorialBase>(
            TutorialController::ActiveTutorial()),
        rect, 0.6f);

    EXPECT_GE(session->StepUntil([&] { return clicks > 0; }, 60), 0);
    EXPECT_EQ(presses, 0) << "the blocker keeps the catcher from the press";
    EXPECT_EQ(Platform::Time::TimeScale(), 0.0f);
}

}  // namespace
