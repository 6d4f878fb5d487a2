/*
 * Checks AudioSource playback through a backend that records the calls it receives, so tests can
 * count and inspect them. The fixture gives the backend to an AudioSystem and keeps a pointer to
 * it; Speaker makes a source with a clip, and Step advances the engine in frames of 1/60 s.
 * Several tests bracket the moment of ending: the source still plays one frame before its clip
 * runs out and has stopped one frame later. The final test uses a plain engine with no
 * AudioSystem.
 */
#include <gtest/gtest.h>

#include <memory>

#include "helpers/EngineFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"

using namespace Platform;

class AudioSourceTest : public TestSupport::EngineTest {
protected:
    AudioSourceTest() {
        auto recording = std::make_unique<RecordingAudioBackend>();
        // Taken before the move below, which leaves the unique_ptr empty. The fixture does not own
        // the backend, so this pointer is good only as long as the engine's audio system keeps it.
        backend = recording.get();
        engine.AddSystem<AudioSystem>(std::move(recording));
    }

    AudioSource& Speaker(AudioClip* clip, bool loop = false) {
        // Play-on-awake is on by default, but the source is enabled here while it has no clip, so
        // nothing starts and no voice is recorded until a test calls Play.
        auto& source = Create("Speaker").AddComponent<AudioSource>();
        source.SetClip(clip);
        source.SetLoop(loop);
        return source;
    }

    // 0.5 s: thirty frames of 1/60 s.
    AudioClip halfSecond{"beep", 22050, 1, 44100};
    // 11025 / 44100 = 0.25 s, or fifteen frames.
    AudioClip quarterSecond{"tick", 11025, 1, 44100};
    RecordingAudioBackend* backend = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthThenReplaysFromTheStart) {
    AudioSource& source = Speaker(&halfSecond);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Step(29);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.time(), 29 * kFrame, 1e-5);
    Step();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.time(), 0);
    EXPECT_EQ(backend->Count(AudioCallKind::StopVoice), 0) << "an ended voice finishes by itself";

    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.time(), 0);
    Step(30);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(backend->Count(AudioCallKind::PlayVoice), 2);

    // Play on a running source stops its voice and starts a new one, hence the single StopVoice.
    // The 29 frames that follow would make 39 since the first Play, past the clip's 30, so still
    // playing proves that the clock went back to zero.
    source.Play();
    Step(10);
    source.Play();
    EXPECT_EQ(source.time(), 0) << "Play while playing restarts";
    EXPECT_EQ(backend->Count(AudioCallKind::StopVoice), 1);
    Step(29);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlaybackRunsOnRealTimeAtThePitchRate) {
    // framesToEnd is 30 / pitch: pitch 2 gives 15 and pitch 0.5 gives 60. The time scale must not
    // change it, so even a scale of 0, which stops game time, ends after 30 frames.
    struct Case {
        float timeScale, pitch;
        int framesToEnd;
    };
    for (Case c :
         {Case{1, 1, 30}, Case{0, 1, 30}, Case{3, 1, 30}, Case{1, 2, 15}, Case{1, 0.5f, 60}}) {
        SCOPED_TRACE(testing::Message() << "timeScale " << c.timeScale << " pitch " << c.pitch);
        Time::SetTimeScale(c.timeScale);
        AudioSource& source = Speaker(&halfSecond);
        source.SetPitch(c.pitch);
        source.Play();
        EXPECT_FLOAT_EQ(backend->Last(AudioCallKind::PlayVoice)->settings.pitch, c.pitch);
        Step(c.framesToEnd - 1);
        EXPECT_TRUE(source.IsPlaying());
        Step();
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStopped) {
    AudioSource& source = Speaker(&halfSecond, true);
    source.Play();
    EXPECT_TRUE(backend->Last(AudioCallKind::PlayVoice)->settings.loop);
    // 75 frames are two whole passes of 30 plus 15, which is the time expected below.
    Step(75);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.time(), 15 * kFrame, 1e-4) << "time wraps at the clip's end";
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(backend->Count(AudioCallKind::StopVoice), 1);
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheMainClipAtScaledVolume) {
    AudioSource& source = Speaker(&halfSecond);
    source.SetVolume(0.8f);
    // A one-shot's volume is the source volume times its own scale: 0.8 * 0.5 = 0.4 here, and 0.8
    // for the next call, whose scale is left at its default.
    source.PlayOneShot(&quarterSecond, 0.5f);
    source.PlayOneShot(&quarterSecond);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.time(), 0) << "one-shots leave the main clip alone";
    const auto& calls = backend->Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].clip, "tick");
    EXPECT_FLOAT_EQ(calls[0].value, 0.4f);
    EXPECT_FLOAT_EQ(calls[1].value, 0.8f);
    EXPECT_NE(calls[0].voice, calls[1].voice);

    // The main clip starts at frame 5 with both one-shots still sounding, so the volume change
    // reaches three voices. The one-shots end at frame 15 and the main clip at 5 + 30 = 35.
    Step(5);
    source.Play();
    source.SetVolume(0.5f);
    EXPECT_EQ(backend->Count(AudioCallKind::SetVoiceVolume), 3) << "every voice follows";
    Step(10);
    EXPECT_TRUE(source.IsPlaying());
    Step(20);
    EXPECT_FALSE(source.IsPlaying()) << "the main clip ends last, 35 frames in";

    source.PlayOneShot(&quarterSecond);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying()) << "Stop silences one-shots too";
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseResumes) {
    AudioSource& source = Speaker(&halfSecond);
    source.Play();
    Step(10);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    // Twice the clip's length passes during the pause, so a clock that kept running would have
    // ended the clip.
    Step(60);
    EXPECT_NEAR(source.time(), 10 * kFrame, 1e-5);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(backend->Count(AudioCallKind::PauseVoice), 1);
    EXPECT_EQ(backend->Count(AudioCallKind::ResumeVoice), 1);
    // 10 frames before the pause and 19 now make 29; the next one reaches the end.
    Step(19);
    EXPECT_TRUE(source.IsPlaying());
    Step();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, SeekingRestartsTheVoiceAtTheNewPlace) {
    AudioSource& source = Speaker(&halfSecond);
    source.Play();
    // Seeking plays a new voice with a start offset. From 0.25 s only 0.25 s remains, so the clip
    // ends after 15 frames.
    source.SetTime(0.25f);
    EXPECT_FLOAT_EQ(backend->Last(AudioCallKind::PlayVoice)->settings.startTime, 0.25f);
    EXPECT_FLOAT_EQ(source.time(), 0.25f);
    Step(14);
    EXPECT_TRUE(source.IsPlaying());
    Step();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysAtEachEnableAndDisablingStops) {
    GameObject& object = Create("Horn");
    // Deactivated before the component is added, so that the clip can be set before the first
    // enable, which is when play-on-awake acts.
    object.SetActive(false);
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(&halfSecond);
    EXPECT_FALSE(source.IsPlaying());
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(backend->Count(AudioCallKind::StopVoice), 1);

    source.SetPlayOnAwake(false);
    object.SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, RefusesToPlayWithoutAClipOrWhenDisabled) {
    AudioSource& source = Speaker(nullptr);
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "AudioSource on 'Speaker': Play without a clip."));
    EXPECT_TRUE(log.Contains(LogType::Warning, "PlayOneShot without a clip."));

    // With a clip in place, the disabled state is the only reason left to refuse. No voice reaches
    // the backend in either case.
    source.SetClip(&halfSecond);
    source.SetEnabled(false);
    source.Play();
    EXPECT_TRUE(log.Contains(LogType::Warning, "disabled or inactive"));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(backend->Count(AudioCallKind::PlayVoice), 0);
}

TEST_F(AudioSourceTest, UnloadedClipEndsItsVoice) {
    // The source loops, so its voice would never end by itself; only the clip's destruction can
    // stop it. The source notices during the next Step.
    auto clip = std::make_unique<AudioClip>("temp", 44100, 1, 44100);
    AudioSource& source = Speaker(clip.get(), true);
    source.Play();
    clip.reset();
    Step();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(backend->Count(AudioCallKind::StopVoice), 1);
}

TEST_F(AudioSourceTest, ListenerVolumeReachesTheOutputAndPauseFreezesPlayback) {
    AudioListener::SetVolume(0);
    EXPECT_EQ(AudioListener::Volume(), 0);
    EXPECT_FLOAT_EQ(backend->Last(AudioCallKind::SetMasterVolume)->value, 0);
    // Volumes above 1 are clamped to 1.
    AudioListener::SetVolume(3);
    EXPECT_EQ(AudioListener::Volume(), 1);

    AudioSource& source = Speaker(&halfSecond);
    source.Play();
    // Unlike Pause on a source, pausing the listener leaves IsPlaying true while time stands
    // still. After 60 frozen frames the clip still needs its full 30.
    AudioListener::SetPaused(true);
    EXPECT_TRUE(AudioListener::Paused());
    EXPECT_EQ(backend->Count(AudioCallKind::PauseAll), 1);
    Step(60);
    EXPECT_TRUE(source.IsPlaying()) << "a paused output holds every source where it is";
    EXPECT_EQ(source.time(), 0);
    AudioListener::SetPaused(false);
    Step(30);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSourceWithoutSystem, WarnsOnceAndStaysSilent) {
    ScopedLogCapture log;
    Engine engine;
    AudioClip clip("beep", 100, 1, 100);
    auto& source = engine.GetScene().CreateObject("Radio").AddComponent<AudioSource>();
    source.SetClip(&clip);
    source.Play();
    // The second Play must add no warning, so a game without sound does not fill its log.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "'Radio' cannot play: the engine has no AudioSystem"));
    EXPECT_EQ(AudioListener::Volume(), 1);
}
