// A whole runner level heard through the real mixer, with no sound device: the game is
// booted with a backend that hands every voice to an AudioMixer, the autoplay plays the
// first level to its end, and after every frame the mixer renders that frame's worth of
// sound. However many shots, hits, breaks and coins pile up, the mix never passes the
// limiter's ceiling.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/GameBoot.h"
#include "flow/level/LevelTestSupport.h"
#include "platform/audio/AudioBackend.h"
#include "platform/resources/Resources.h"
#include "platform/sdl/AudioMixer.h"

namespace {

constexpr int kRate = 48000;
constexpr float kFrame = 1.0f / 60.0f;
// 48000 / 60 divides evenly into 800 sample frames, so each Mix call covers the same time as one
// engine step of kFrame. With a rate that 60 does not divide, the integer division would drop the
// remainder and the sound would fall behind the game.
constexpr int kFramesPerStep = kRate / 60;
// 3600 steps, one minute of game time: a level that never ends stops here and fails the check on
// the printed lines instead of hanging.
constexpr int kMaxFrames = 60 * 60;

// Holds the mixer by reference, so the mixer must outlive the engine that is given this backend;
// the test declares it outside the engine's scope for that.
class MixingBackend : public Platform::AudioBackend {
public:
    explicit MixingBackend(Platform::Sdl::AudioMixer& mixer) : _mixer(mixer) {}
    void PlayVoice(Platform::VoiceId voice, const Platform::AudioClip& clip,
                   const Platform::VoiceSettings& settings) override {
        _mixer.Play(voice, clip, settings);
        ++started;
    }
    void StopVoice(Platform::VoiceId voice) override { _mixer.Stop(voice); }
    void SetVoicePaused(Platform::VoiceId voice, bool paused) override {
        _mixer.SetVoicePaused(voice, paused);
    }
    void SetVoiceVolume(Platform::VoiceId voice, float volume) override {
        _mixer.SetVoiceVolume(voice, volume);
    }
    void SetVoicePitch(Platform::VoiceId voice, float pitch) override {
        _mixer.SetVoicePitch(voice, pitch);
    }
    void SetMasterVolume(float volume) override { _mixer.SetMasterVolume(volume); }
    void SetPaused(bool paused) override { _mixer.SetPaused(paused); }

    // Grows with each PlayVoice call and never drops, unlike VoiceCount, which the test samples
    // once per step.
    int started = 0;

private:
    Platform::Sdl::AudioMixer& _mixer;
};

}  // namespace

TEST(LevelSoundMix, TheLoudestMomentOfTheFirstLevelStaysUnderTheCeiling) {
    StatsTestSupport::TempDir dir;
    const std::filesystem::path previousRoot = Platform::Resources::Root();
    LevelTestSupport::ResetStatics();
    Platform::Sdl::AudioMixer mixer(kRate);
    // Two floats per sample frame, 1600 in all, while Mix is told the number of frames, 800.
    std::vector<float> block(kFramesPerStep * 2);
    float peak = 0, lowestGain = 1;
    int mostVoices = 0, started = 0;
    std::vector<std::string> lines;
    {
        Platform::ScopedLogCapture log;
        Platform::Engine engine;
        auto backend = std::make_unique<MixingBackend>(mixer);
        // Taken before the move below empties the pointer, so that the count can still be read
        // once the engine has the backend.
        MixingBackend& mixing = *backend;
        ASSERT_NE(Brisa::App::BootGame(engine, dir.Path(), std::move(backend), BRISA_ASSETS_DIR),
                  nullptr);
        Brisa::App::AutoplaySettings settings;
        settings.levels = 1;
        settings.printLine = [&](const std::string& line) { lines.push_back(line); };
        engine.AddSystem<Brisa::App::AutoplayDriver>(settings);
        for (int frame = 0; frame < kMaxFrames && !engine.QuitRequested(); ++frame) {
            engine.Step(kFrame);
            mostVoices = std::max(mostVoices, mixer.VoiceCount());
            // Mixed after the step, so sounds started in this step are already in the block whose
            // peak is taken.
            mixer.Mix(block.data(), kFramesPerStep);
            for (float sample : block)
                peak = std::max(peak, std::abs(sample));
            lowestGain = std::min(lowestGain, mixer.LimiterGain());
        }
        // Copied while the backend is still alive; the reference must not be used after this
        // scope.
        started = mixing.started;
        EXPECT_EQ(log.Count(Platform::LogType::Error), 0);
        engine.Shutdown();
    }
    // The resource root and the statics are shared by the whole process, so they are put back once
    // the engine is gone, and before the ASSERT below, which leaves the test at once when it
    // fails.
    Platform::Resources::SetRoot(previousRoot);
    LevelTestSupport::ResetStatics();

    ASSERT_EQ(lines.size(), 1u) << "the level was not played to its end";
    EXPECT_GT(started, 50) << "the level should be full of sound";
    // Without a lower bound, a silent mix would satisfy the ceiling check too.
    EXPECT_GT(peak, 0.3f) << "the mix is nearly silent";
    EXPECT_LE(peak, Platform::Sdl::AudioMixer::kCeiling + 1e-6f)
        << "clipped; loudest moment had " << mostVoices << " voices";
    RecordProperty("peak", std::to_string(peak));
    RecordProperty("lowestLimiterGain", std::to_string(lowestGain));
    RecordProperty("mostVoices", std::to_string(mostVoices));
}
