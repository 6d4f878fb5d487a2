// What the player sees and hears around the runner's events: the pop over the car when it
// drives through a gate, the sounds of gates, deaths and spawns, the level's music and
// jingles, and the punch of the view.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "drag/RaceController.h"
#include "flow/SoundController.h"
#include "flow/level/LevelBehaviour.h"
#include "helpers/RecordedSound.h"
#include "platform/render/CameraPunch.h"
#include "platform/resources/Resources.h"
#include "runner/RunnerTestSupport.h"
#include "runner/controllers/InLevelController.h"
#include "runner/controllers/gates/CarGate.h"
#include "runner/controllers/gates/GateWithDamageChangeAmount.h"
#include "runner/controllers/gates/WeaponGate.h"
#include "runner/views/DamageNumber.h"
#include "runner/views/feedback/GatePassFeedback.h"
#include "runner/views/feedback/RunnerSounds.h"

using namespace Brisa::Runner;
using Platform::AudioCallKind;
using Platform::GameObject;
using Platform::Vector3;

namespace {

// Adds a sound recorder to the runner world, so tests can ask which clip played last and how many
// voices were started instead of listening for output.
class FeedbackViewsTest : public RunnerTest::RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        sounds = std::make_unique<TestSupport::RecordedSound>(engine);
        sound = sounds->player;
        LoadRunnerScene();
    }
    // The recorder was built on the engine, so it is released before the base class tears the
    // world down.
    void TearDown() override {
        sounds.reset();
        RunnerTest::TearDown();
    }

    // Makes a gate at z 30 and gives it data that fits its kind. The data has to be set before
    // Initialize, and a template without a BaseGateBehavior is returned just as it was
    // instantiated.
    GameObject& MakeGate(const std::string& name, float amount) {
        GameObject* original = Platform::Resources::LoadTemplate("GateTemplates/" + name);
        GameObject& copy = Platform::Instantiate(*original, {0, 0, 30}, {1, 0, 0, 0});
        if (auto* gate = copy.GetComponent<BaseGateBehavior>()) {
            const char* data = dynamic_cast<WeaponGate*>(gate) ? "Gates/Weapon" : "Gates/Speed";
            gate->SetGateData(Platform::Resources::Load<GateSO>(data), amount);
            gate->Initialize();
        }
        return copy;
    }
    std::string LastClip() const { return sounds->LastClip(); }

    std::unique_ptr<TestSupport::RecordedSound> sounds;
    Brisa::Game::SoundController* sound = nullptr;
};

}  // namespace

TEST_F(FeedbackViewsTest, ThePassTextNamesWhatTheCarGets) {
    struct Case {
        const char* gate;
        float amount;
        const char* label;
        const char* text;
        bool good;
    };
    // Zero carries no sign and counts as good, and 2.5 keeps its fraction. The weapon gate shows a
    // number of its own, 2, rather than the amount 7, and the car gate's text is the label alone.
    const Case cases[] = {
        {"PassGate", 4, "SPEED", "+4 SPEED", true},
        {"PassGate", -2, "SPEED", "-2 SPEED", false},
        {"PassGate", 0, "RANGE", "0 RANGE", true},
        {"PassGate", 2.5f, "FIRE RATE", "+2.5 FIRE RATE", true},
        {"WeaponGate", 7, "WEAPON", "WEAPON 2", true},
        {"CarGate", 0, "NEW CAR", "NEW CAR", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        GameObject& gate = MakeGate(test.gate, test.amount);
        auto* feedback = gate.GetComponent<GatePassFeedback>();
        // Not each template brings the feedback component, so it is added where absent; the text
        // can then be tested on all three kinds of gate.
        if (!feedback)
            feedback = &gate.AddComponent<GatePassFeedback>();
        feedback->SetStatLabel(test.label);
        EXPECT_EQ(feedback->GetPassText(), test.text);
        EXPECT_EQ(feedback->IsGoodPass(), test.good);
    }
}

TEST_F(FeedbackViewsTest, DrivingThroughABadGatePopsItsTextOverTheCarAndSoundsBad) {
    PlayerController& player = SpawnPlayer({2, 0, 28});
    GameObject& gate = MakeGate("PassGate", -2);
    Step();
    // The gate is triggered by call, so the test does not depend on the car reaching it.
    ASSERT_TRUE(gate.GetComponent<BaseGateBehavior>()->TryTriggerWithGate());

    DamageNumber* pop = nullptr;
    // Picks the pop by its text, because other damage numbers could be in the scene as well.
    for (DamageNumber* number : engine.GetScene().FindObjectsOfType<DamageNumber>())
        if (number->GetLabel()->text() == "-2 SPEED")
            pop = number;
    ASSERT_NE(pop, nullptr) << "no pop over the car";
    EXPECT_EQ(pop->GetTransform().Position(), player.GetTransform().Position() + Vector3(0, 3, 0));
    EXPECT_EQ(pop->GetLabel()->GetColor(), (Platform::Color{1, 0.5f, 0, 1})) << "the bad colour";
    // No frame has passed since the trigger, so the scale is still at its starting value.
    EXPECT_NEAR(pop->GetTransform().LocalScale().x, 0.6f, 0.05f) << "it pops in from 0.6";
    EXPECT_EQ(LastClip(), "GateBad");

    // Moves the car sideways from x 2 to x -1 while the pop shows. The pop must take the new x,
    // which it would miss if it kept the place where it was thrown.
    player.GetTransform().SetPosition({-1, 0, 40});
    StepSeconds(0.35f);
    EXPECT_NEAR(pop->GetTransform().LocalScale().x, 1.0f, 1e-3f) << "full size after the pop";
    EXPECT_NEAR(pop->GetTransform().Position().x, -1, 1e-4f) << "it rides along with the car";
}

// Two gates taken at one moment (a car gate beside a stat gate) pop both texts, the second
// a line above the first; once they are gone the next pop starts at its usual height again.
TEST_F(FeedbackViewsTest, PopsThrownAtOnceStackAndTheNextStartsLowAgain) {
    PlayerController& player = SpawnPlayer({0, 0, 28});
    GameObject& first = MakeGate("PassGate", 4);
    GameObject& second = MakeGate("PassGate", 2);
    Step();
    // Only active numbers count, so a pop that has finished but still exists is not mistaken for
    // one on show.
    auto popSaying = [&](const std::string& text) -> DamageNumber* {
        for (DamageNumber* number : engine.GetScene().FindObjectsOfType<DamageNumber>())
            if (number->GetLabel()->text() == text && number->GetGameObject().ActiveSelf())
                return number;
        return nullptr;
    };
    // Taken before any gate is passed. The last check compares the third pop with this exact
    // point, so the car must stay where it is for the whole test.
    const Vector3 usual = player.GetTransform().Position() + Vector3(0, 3, 0);
    ASSERT_TRUE(first.GetComponent<BaseGateBehavior>()->TryTriggerWithGate());
    // The second gate comes 0.2 s after the first, while the first text is still up, so stacking
    // has to work against a pop already under way.
    StepSeconds(0.2f);
    ASSERT_TRUE(second.GetComponent<BaseGateBehavior>()->TryTriggerWithGate());
    DamageNumber* low = popSaying("+4 SPEED");
    DamageNumber* high = popSaying("+2 SPEED");
    ASSERT_TRUE(low && high);
    // One line is 0.6 * 1.15 = 0.69 units, the least gap allowed at the moment the second text
    // appears.
    const float line = 0.6f * 1.15f;
    EXPECT_GE(high->GetTransform().Position().y - low->GetTransform().Position().y, line - 1e-4f);
    // Checks the gap on each of 60 frames, not just at the end. It may shrink while the pops move,
    // but not below half a line, about 0.345.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        EXPECT_GE(high->GetTransform().Position().y - low->GetTransform().Position().y, line * 0.5f)
            << "the later pop never sinks onto the earlier one, frame " << frame;
    }

    // Enough time for both pops to end, so the third finds nothing to stack on and must start at
    // the usual height.
    StepSeconds(1.5f);
    GameObject& third = MakeGate("PassGate", 1);
    Step();
    ASSERT_TRUE(third.GetComponent<BaseGateBehavior>()->TryTriggerWithGate());
    ASSERT_NE(popSaying("+1 SPEED"), nullptr);
    EXPECT_EQ(popSaying("+1 SPEED")->GetTransform().Position(), usual);
}

// A car gate triggers on every contact: brushing it again while its "NEW CAR" still shows
// neither pops nor sounds a second time; once the pop is gone the next pass says it again.
TEST_F(FeedbackViewsTest, ACarGateBrushedTwiceSaysNewCarOnce) {
    SpawnPlayer({0, 0, 28});
    GameObject& gate = MakeGate("CarGate", 0);
    Step();
    // Adds up the comparisons as 0 or 1, counting only pops that are still active.
    auto popsSayingNewCar = [&] {
        int count = 0;
        for (DamageNumber* number : engine.GetScene().FindObjectsOfType<DamageNumber>())
            count +=
                number->GetLabel()->text() == "NEW CAR" && number->GetGameObject().ActiveSelf();
        return count;
    };
    CarGate& carGate = *gate.GetComponent<CarGate>();
    carGate.TryTriggerWithGate();
    EXPECT_EQ(sounds->VoicesStarted(), 1);
    // After 0.3 s the first pop is still showing, so the second contact must be ignored by both
    // the text and the sound.
    StepSeconds(0.3f);
    carGate.TryTriggerWithGate();
    EXPECT_EQ(popsSayingNewCar(), 1);
    EXPECT_EQ(sounds->VoicesStarted(), 1) << "one sound";

    // By now the pop has gone, which is what lets the next contact speak again.
    StepSeconds(1.5f);
    EXPECT_EQ(popsSayingNewCar(), 0);
    carGate.TryTriggerWithGate();
    EXPECT_EQ(popsSayingNewCar(), 1) << "a later pass pops again";
}

TEST_F(FeedbackViewsTest, APassWithoutAPlayerStillSoundsAndSoundsStopWithTheSwitch) {
    // No car is spawned, so there is nothing to pop a text over. The sound must still play and no
    // error may be logged.
    GameObject& gate = MakeGate("PassGate", 3);
    Step();
    gate.GetComponent<BaseGateBehavior>()->TryTriggerWithGate();
    EXPECT_EQ(LastClip(), "GateGood");
    EXPECT_EQ(Errors(), 0);

    sound->SetIsOn(false);
    // Counts voices rather than reading the last clip: the second gate would play the same clip,
    // so its name could not show whether a new sound had started.
    const int voices = sounds->VoicesStarted();
    MakeGate("PassGate", 3).GetComponent<BaseGateBehavior>()->TryTriggerWithGate();
    EXPECT_EQ(sounds->VoicesStarted(), voices);
}

TEST_F(FeedbackViewsTest, TheLevelPlaysMusicUntilTheFirstTapAndAJingleAtItsEnd) {
    // Builds the template from text, so the clips expected below are set here and not in a
    // fixture. No clip is given for the other sounds, which this test does not touch.
    GameObject* original = Platform::Resources::LoadTemplateFromText("GameSounds", R"({
      "name": "GameSounds", "components": [{"type": "RunnerSounds", "fields": {
        "_music": {"clip": "Sounds/MenuMusic", "volume": 0.5},
        "_levelWon": {"clip": "Sounds/LevelFinished"},
        "_levelLost": {"clip": "Sounds/LevelFailed"}}}]})");
    ASSERT_NE(original, nullptr);
    auto* music = Platform::Instantiate(*original).GetComponent<RunnerSounds>();
    // The game's events are raised by hand, so no real level has to be loaded or played.
    Brisa::Game::LevelBehaviour::Started.Invoke();
    EXPECT_TRUE(music->IsMusicPlaying());
    EXPECT_EQ(LastClip(), "MenuMusic");
    EXPECT_TRUE(sounds->Backend().Last(AudioCallKind::PlayVoice)->settings.loop);
    InLevelController::GameStarted.Invoke();
    EXPECT_FALSE(music->IsMusicPlaying()) << "the run has begun";
    // Starts the music again so that the countdown has something to stop; without this the check
    // after it would pass on the silence left by the first tap.
    Brisa::Game::LevelBehaviour::Started.Invoke();
    Brisa::Game::RaceController::TimeToStartChanged.Invoke(3);
    EXPECT_FALSE(music->IsMusicPlaying()) << "a drag race's countdown has begun";

    // The flag passed with the event decides between the winning and the losing jingle.
    for (bool won : {true, false}) {
        Brisa::Game::LevelBehaviour::Completed.Invoke(won);
        EXPECT_EQ(LastClip(), won ? "LevelFinished" : "LevelFailed");
    }
    sound->SetIsOn(false);
    Brisa::Game::LevelBehaviour::Started.Invoke();
    EXPECT_FALSE(music->IsMusicPlaying()) << "no music with the sound off";
}

// Runs without the fixture, on an engine of its own. The punch is read through static calls, so
// the test first makes sure that no offset is left from earlier.
TEST(CameraPunch, AKickStartsAtFullStrengthAlongUpAndDiesOutWithinItsDuration) {
    Platform::Engine engine;
    EXPECT_EQ(Platform::CameraPunch::CurrentOffset(), Platform::Vector2(0, 0));
    Platform::CameraPunch::Punch(0.4f);
    // Read before any frame has run, so the kick is at its full 0.4, with no sideways part.
    EXPECT_NEAR(Platform::CameraPunch::CurrentOffset().y, 0.4f, 1e-5f);
    EXPECT_NEAR(Platform::CameraPunch::CurrentOffset().x, 0.0f, 1e-5f);
    // Six frames are 0.1 s: the kick has weakened but is still stronger than the 0.1 punch that
    // follows.
    engine.StepFrames(6, 1.0f / 60);
    const float midway = glm::length(Platform::CameraPunch::CurrentOffset());
    EXPECT_LT(midway, 0.4f);
    Platform::CameraPunch::Punch(0.1f);
    EXPECT_GT(glm::length(Platform::CameraPunch::CurrentOffset()), 0.1f)
        << "a weaker punch does not cut a stronger one short";
    // That makes 22 frames in all, about 0.37 s after the first kick. The offset must be exactly
    // zero by then, and the extra frame shows that it stays there.
    engine.StepFrames(16, 1.0f / 60);
    EXPECT_EQ(Platform::CameraPunch::CurrentOffset(), Platform::Vector2(0, 0));
    engine.StepFrames(1, 1.0f / 60);
    EXPECT_EQ(Platform::CameraPunch::CurrentOffset(), Platform::Vector2(0, 0));
}
