/*
 * Checks how the sound player shares out its audio sources: it takes the first free one and adds
 * another when all are busy. The fixture gives the engine an audio system with a recording
 * backend, so the tests can count started voices as well as look at the sources. Stepping the
 * engine lets clips run out and frees their sources, so the steps between plays decide which
 * source comes next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "flow/SoundController.h"
#include "helpers/EngineFixture.h"
#include "platform/audio/AudioSystem.h"

using Brisa::Game::SoundController;
using Platform::AudioCallKind;
using Platform::AudioClip;
using Platform::AudioSource;
using Platform::LogType;

namespace {

class SoundControllerTest : public TestSupport::EngineTest {
protected:
    SoundControllerTest()
        : audio(engine.AddSystem<Platform::AudioSystem>(
              std::make_unique<Platform::RecordingAudioBackend>())) {}

    // The source is added before the controller, so it is already on the object when the
    // controller arrives. With false, the object starts with no source at all.
    SoundController& MakeController(bool withSource = true) {
        Platform::GameObject& object = Create("Sound");
        if (withSource)
            object.AddComponent<AudioSource>();
        return object.AddComponent<SoundController>();
    }
    static std::vector<AudioSource*> Sources(SoundController& sound) {
        return sound.GetGameObject().GetComponents<AudioSource>();
    }
    // The cast holds because the constructor installs a recording backend. The count runs over the
    // whole test and does not fall when a voice ends.
    int VoicesStarted() {
        return static_cast<Platform::RecordingAudioBackend&>(audio.Backend())
            .Count(AudioCallKind::PlayVoice);
    }

    Platform::AudioSystem& audio;
    AudioClip beep{"Beep", 6, 1, 60};  // 0.1 s
    // As long as beep but a separate object, so comparing clip pointers tells which of the two a
    // source holds.
    AudioClip hum{"Hum", 6, 1, 60};
};

}  // namespace

TEST_F(SoundControllerTest, GrowsOnlyWhenEverySourceIsBusyAndReusesTheFirstFreeOne) {
    SoundController& sound = MakeController();
    // No frame passes between the plays, so each finds the earlier sources busy: one source of its
    // own plus two added makes three.
    for (int i = 0; i < 3; ++i)
        sound.PlayAudio(&beep, 0.5f, false);
    std::vector<AudioSource*> sources = Sources(sound);
    ASSERT_EQ(sources.size(), 3u);
    for (AudioSource* source : sources)
        EXPECT_TRUE(source->IsPlaying());
    // The added sources must not start by themselves; playing is left to PlayAudio.
    EXPECT_FALSE(sources[1]->PlayOnAwake());
    EXPECT_FALSE(sources[2]->PlayOnAwake());

    Step(10);  // longer than the clip
    for (AudioSource* source : sources)
        EXPECT_FALSE(source->IsPlaying());

    sound.PlayAudio(&hum, 0.25f, true);
    ASSERT_EQ(Sources(sound).size(), 3u);
    EXPECT_TRUE(sources[0]->IsPlaying());
    EXPECT_EQ(sources[0]->GetClip(), &hum);
    EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.25f);
    EXPECT_TRUE(sources[0]->Loop());
    EXPECT_FALSE(sources[1]->IsPlaying());

    Step(30);  // the loop keeps the first source busy
    sound.PlayAudio(&beep, 1, false);
    EXPECT_EQ(sources[0]->GetClip(), &hum);
    EXPECT_TRUE(sources[1]->IsPlaying());
    EXPECT_EQ(sources[1]->GetClip(), &beep);
    EXPECT_FALSE(sources[1]->Loop());
    EXPECT_EQ(Sources(sound).size(), 3u);
}

TEST_F(SoundControllerTest, SwitchedOffStartsNothingAndSilencesWhatStillPlays) {
    SoundController& sound = MakeController();
    // The loop holds the first source for the rest of the test, so a later clip needs a second
    // one.
    sound.PlayAudio(&hum, 1, true);
    sound.SetIsOn(false);
    EXPECT_FLOAT_EQ(Platform::AudioListener::Volume(), 0.0f) << "the loop must not go on aloud";

    sound.PlayAudio(&beep, 1, false);  // would have needed a second source
    EXPECT_EQ(Sources(sound).size(), 1u);
    EXPECT_EQ(VoicesStarted(), 1);
    Step(30);
    // Switching off mutes the listener but does not stop the loop, which is why it can be heard
    // again once the sound is back on.
    EXPECT_TRUE(Sources(sound)[0]->IsPlaying());

    sound.SetIsOn(true);
    EXPECT_FLOAT_EQ(Platform::AudioListener::Volume(), 1.0f);
    sound.PlayAudio(&beep, 1, false, 1.05f);
    EXPECT_EQ(Sources(sound).size(), 2u);
    EXPECT_EQ(VoicesStarted(), 2);
    EXPECT_FLOAT_EQ(Sources(sound)[1]->Pitch(), 1.05f);
    // Lets the clip at pitch 1.05 end, so the next play reuses that source and has to set its
    // pitch back to 1.
    Step(10);
    sound.PlayAudio(&beep, 1, false);
    EXPECT_EQ(Sources(sound).size(), 2u);
    EXPECT_FLOAT_EQ(Sources(sound)[1]->Pitch(), 1.0f) << "a reused source plays at pitch 1";
}

TEST_F(SoundControllerTest, WorksWithoutASourceOfItsOwnAndIgnoresAMissingClip) {
    SoundController& sound = MakeController(false);
    // A null clip is turned away with a warning before any source is created, hence the empty
    // list.
    sound.PlayAudio(nullptr, 1, false);
    EXPECT_TRUE(Sources(sound).empty());
    EXPECT_TRUE(log.Contains(LogType::Warning, "SoundController: PlayAudio without a clip"));

    sound.PlayAudio(&beep, 1, false);
    ASSERT_EQ(Sources(sound).size(), 1u);
    EXPECT_TRUE(Sources(sound)[0]->IsPlaying());
}
