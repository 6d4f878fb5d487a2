// The autoplay driver follows the tutorial hand as a player does, through pointer input:
// it drags where a drag hand shows, taps where the frozen race's hand taps, and presses
// the element a focus lifts above the input blocker when the hand's point is blocked.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/GameBoot.h"
#include "drag/ShiftController.h"
#include "flow/input/InputController.h"
#include "flow/level/LevelController.h"
#include "platform/core/Time.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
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
        LevelController::Instance()->SwitchToDragVariant();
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
        Platform::Ui::CreateObject("ShiftButton", &session->At("UiCanvas").GetTransform());
    auto& rect = static_cast<Platform::RectTransform&>(object.GetTransform());
    rect.SetAnchoredPosition({300, -500});
    rect.SetSizeDelta({200, 160});
    object.AddComponent<Platform::Image>();
    int clicks = 0;
    object.AddComponent<Platform::Button>().OnClick().AddListener([&] { ++clicks; });
    Brisa::Tutorial::TutorialUtils::SetFocus(
        std::dynamic_pointer_cast<Brisa::Tutorial::TutorialBase>(
            TutorialController::ActiveTutorial()),
        rect, 0.6f);

    EXPECT_GE(session->StepUntil([&] { return clicks > 0; }, 60), 0);
    EXPECT_EQ(presses, 0) << "the blocker keeps the catcher from the press";
    EXPECT_EQ(Platform::Time::TimeScale(), 0.0f);
}

// The shipped game on a fresh save with a swerve trigger placed on its first level, as the
// levels carry it: the autoplay answers the joystick hand and the swerve hand at the volume
// and still finishes the level.
TEST(AutoplayOnTheShippedGame, AnswersTheSwerveHandAtATriggerOnLevelOne) {
    StatsTestSupport::TempDir dir;
    const std::filesystem::path previousRoot = Platform::Resources::Root();
    TutorialTestSupport::ResetStatics();
    int swerveStarts = 0, swerveEnds = 0;
    std::vector<std::string> lines;
    {
        Platform::ScopedLogCapture log;
        Platform::Engine engine;
        ASSERT_NE(Brisa::App::BootGame(engine, dir.Path(), nullptr, BRISA_ASSETS_DIR), nullptr);
        Brisa::App::AutoplaySettings settings;
        settings.levels = 1;
        settings.printLine = [&](const std::string& line) { lines.push_back(line); };
        engine.AddSystem<Brisa::App::AutoplayDriver>(settings);
        auto count = [](int& counter) {
            return [&counter](Brisa::Tutorial::TutorialSequence& sequence) {
                counter += sequence.Id() == TutorialSequenceType::SwerveSequence ? 1 : 0;
            };
        };
        Brisa::Tutorial::TutorialStepController::SequenceStarted.Add(count(swerveStarts));
        Brisa::Tutorial::TutorialStepController::SequenceCompleted.Add(count(swerveEnds));
        ASSERT_GE(
            TutorialTestSupport::StepUntil(
                engine, [] { return LevelController::Instance()->CurrentLevel() != nullptr; }),
            0);
        auto* trigger =
            Platform::Resources::Load<Platform::GameObject>("Tutorial/SwerveTutorialTrigger");
        ASSERT_NE(trigger, nullptr);
        Platform::GameObject& placed = Platform::Instantiate(
            *trigger, &LevelController::Instance()->CurrentLevel()->GetTransform());
        placed.GetTransform().SetLocalPosition({0, 0, 20});
        for (int frame = 0; frame < 90 * 60 && !engine.QuitRequested(); ++frame)
            engine.Step(TutorialTestSupport::kFrame);
        EXPECT_TRUE(engine.QuitRequested());
        EXPECT_EQ(log.Count(Platform::LogType::Error), 0);
        engine.Shutdown();
    }
    Platform::Resources::SetRoot(previousRoot);
    TutorialTestSupport::ResetStatics();
    EXPECT_EQ(swerveStarts, 1);
    EXPECT_EQ(swerveEnds, 1) << "the swerve hand was not answered";
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("level 1 (Levels/Level_Avenue)", 0), 0u) << lines[0];
}

}  // namespace
