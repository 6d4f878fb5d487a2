/*
 * Checks how a component that can be hurt and killed turns hits and death into events, sound
 * voices and haptic pulses. A test sets the feedback switches and clips on the subject, calls
 * TakeDamage or Die, and then compares two sources: the listeners on TookDamage and Died, and the
 * call counts kept by the audio and haptics backends. The switches and clips must be set before
 * the hit, because the feedback is produced during that call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "flow/SoundController.h"
#include "helpers/EngineFixture.h"
#include "platform/audio/AudioSystem.h"
#include "platform/haptics/Haptics.h"
#include "runner/model/DamageableBase.h"
#include "runner/model/KillableBase.h"

using namespace Brisa::Runner;
using Platform::AudioCallKind;
using Platform::AudioClip;

namespace {

// A subject that accepts every hit it can take; the feedback switches are chosen per test.
class Subject : public KillableBase {
public:
    bool hapticsOn = false;
    bool soundOn = false;

    void TakeDamage(float damage) override {
        if (CanTakeDamage())
            OnTookDamage(damage);
    }

protected:
    bool _hepticOnHitActive() const override { return hapticsOn; }
    bool _soundOnHitActive() const override { return soundOn; }
};

class DamageModelTest : public TestSupport::EngineTest {
protected:
    // Both systems are registered in the initializer list because audio and haptics are references
    // and must be bound there. The engine belongs to the base class, so it already exists at this
    // point.
    DamageModelTest()
        : audio(engine.AddSystem<Platform::AudioSystem>(
              std::make_unique<Platform::RecordingAudioBackend>())),
          haptics(engine.AddSystem<Platform::HapticsSystem>(
              std::make_unique<Platform::NullHapticsBackend>())) {
        Create("Sound").AddComponent<Brisa::Game::SoundController>();
        subject = &Create("Subject").AddComponent<Subject>();
        // Each raise is stored with its amount, so a hit of 0 can be told from no hit at all.
        subject->TookDamage.Add([this](float d) { tookDamage.push_back(d); });
        subject->Died.Add([this] { ++died; });
    }
    int VoicesStarted() {
        // The cast holds only because the constructor installed a recording backend; a change of
        // backend there must be repeated here.
        return static_cast<Platform::RecordingAudioBackend&>(audio.Backend())
            .Count(AudioCallKind::PlayVoice);
    }
    int HapticsPlayed() {
        return static_cast<Platform::NullHapticsBackend&>(haptics.Backend()).Total();
    }

    Platform::AudioSystem& audio;
    Platform::HapticsSystem& haptics;
    Subject* subject = nullptr;
    std::vector<float> tookDamage;
    int died = 0;
    AudioClip hit{"Hit", 6, 1, 60};
    AudioClip death{"Death", 6, 1, 60};
};

}  // namespace

TEST_F(DamageModelTest, HitsAreSilentByDefaultEvenWithAClipAndStillRaiseTookDamage) {
    subject->SetHitAudio(&hit);
    // A hit of 0 still counts as a hit: the list ends up as {0, 8}, not {8}.
    subject->TakeDamage(0);
    subject->TakeDamage(8);
    EXPECT_EQ(tookDamage, (std::vector<float>{0, 8}));
    EXPECT_EQ(VoicesStarted(), 0);
    EXPECT_EQ(HapticsPlayed(), 0);
}

TEST_F(DamageModelTest, FeedbackSwitchesPlayTheLightImpactAndTheHitClip) {
    subject->hapticsOn = true;
    subject->soundOn = true;
    subject->SetHitAudio(&hit);
    subject->TakeDamage(3);
    EXPECT_EQ(static_cast<Platform::NullHapticsBackend&>(haptics.Backend())
                  .Count(Platform::HapticFeedback::LightImpact),
              1);
    EXPECT_EQ(VoicesStarted(), 1);
    EXPECT_EQ(tookDamage, (std::vector<float>{3}));
}

TEST_F(DamageModelTest, DiesOnceWithOneDeathSound) {
    subject->soundOn = true;
    subject->SetDeathSound(&death);
    subject->Die();
    // The second call must change nothing, so both the event count and the voice count stay at 1.
    subject->Die();
    EXPECT_TRUE(subject->IsDead());
    EXPECT_EQ(died, 1);
    EXPECT_EQ(VoicesStarted(), 1);
}

TEST_F(DamageModelTest, DyingWithTheSoundOnButNoClipIsQuietAndCausesNoError) {
    subject->soundOn = true;
    subject->Die();
    EXPECT_EQ(died, 1);
    EXPECT_EQ(VoicesStarted(), 0);
    EXPECT_EQ(log.Count(Platform::LogType::Error), 0);
    EXPECT_EQ(log.Count(Platform::LogType::Warning), 0);
}
