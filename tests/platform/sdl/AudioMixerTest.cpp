/*
 * Checks the mixer's output sample by sample, without an audio device. Small synthetic clips,
 * constant or counting up, are started as voices, and the Mix helper pulls a chosen number of
 * stereo frames. Because a mix advances the voices, successive calls continue where the last one
 * stopped, and the tests use that to check pausing, clip ends and limiter recovery. Expected
 * values are the 16-bit sample divided by 32768, times the volumes in force.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/sdl/AudioMixer.h"

using Platform::AudioClip;
using Platform::VoiceSettings;
using Platform::Sdl::AudioMixer;

namespace {

// One frame lasts a millisecond, so 0.05 s is 50 frames.
constexpr int kRate = 1000;  // a low rate keeps the numbers readable

// A mono clip holding one value for `frames` frames.
AudioClip Constant(int frames, std::int16_t value, int rate = kRate) {
    return AudioClip("constant", frames, 1, rate, std::vector<std::int16_t>(frames, value));
}

// A mono clip counting 0, 1, 2, … (in sample units).
AudioClip Ramp(int frames) {
    // Each sample equals its own index, so an output value times 32768 tells which clip position
    // was played. The cast keeps this true up to 32768 frames.
    std::vector<std::int16_t> samples(frames);
    for (int i = 0; i < frames; ++i)
        samples[i] = static_cast<std::int16_t>(i);
    return AudioClip("ramp", frames, 1, kRate, samples);
}

VoiceSettings Settings(float volume = 1, bool loop = false, float pitch = 1, float start = 0) {
    VoiceSettings settings;
    settings.volume = volume;
    settings.loop = loop;
    settings.pitch = pitch;
    settings.startTime = start;
    return settings;
}

// `frames` stereo frames of the mix.
std::vector<float> Mix(AudioMixer& mixer, int frames) {
    // Two floats per frame, left then right. The 99 is far outside the mix's range, so a sample
    // that Mix failed to overwrite, or merely added to, would stand out.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

constexpr float kHalf = 16384 / 32768.0f;

}  // namespace

TEST(SdlAudioMixer, MonoGoesToBothSidesAtVoiceTimesMasterVolume) {
    AudioMixer mixer(kRate);
    mixer.Play(1, Constant(100, 16384), Settings(0.5f));
    mixer.SetMasterVolume(0.5f);
    auto out = Mix(mixer, 10);
    // 0.5 from the sample, times 0.5 voice volume, times 0.5 master volume gives 0.125.
    for (float sample : out)
        EXPECT_FLOAT_EQ(sample, kHalf * 0.25f);
}

TEST(SdlAudioMixer, StereoChannelsStayApart) {
    AudioMixer mixer(kRate);
    mixer.Play(1, AudioClip("stereo", 2, 2, kRate, {1000, -2000, 1000, -2000}), Settings());
    auto out = Mix(mixer, 2);
    EXPECT_FLOAT_EQ(out[0], 1000 / 32768.0f);
    EXPECT_FLOAT_EQ(out[1], -2000 / 32768.0f);
}

TEST(SdlAudioMixer, AVoiceEndsAtItsClipsEndUnlessItLoops) {
    AudioMixer mixer(kRate);
    mixer.Play(1, Constant(10, 8192), Settings());
    mixer.Play(2, Constant(10, 8192), Settings(1, true));
    auto out = Mix(mixer, 15);
    // Index 9 * 2 is the left sample of frame 9, the last one of both clips: 8192 / 32768 is 0.25
    // per voice, 0.5 together. By frame 12 the loop's 0.25 remains.
    EXPECT_FLOAT_EQ(out[9 * 2], kHalf);
    EXPECT_FLOAT_EQ(out[12 * 2], kHalf / 2) << "only the looping voice is left";
    EXPECT_EQ(mixer.VoiceCount(), 1);
    Mix(mixer, 1000);
    EXPECT_EQ(mixer.VoiceCount(), 1);
}

TEST(SdlAudioMixer, PitchAndClipRateSetThePace) {
    struct Case {
        float pitch;
        int clipRate;
        int framesToEnd;  // output frames until the 100-frame clip is over
    };
    // Output frames are 100 / pitch * kRate / clipRate: pitch 2 gives 50, and a clip at half the
    // rate gives 200.
    const Case cases[] = {{1, kRate, 100}, {2, kRate, 50}, {0.5f, kRate, 200}, {1, kRate / 2, 200}};
    for (const Case& test : cases) {
        AudioMixer mixer(kRate);
        mixer.Play(1, Constant(100, 1000, test.clipRate), Settings(1, false, test.pitch));
        // Stops one frame short of the end, then goes one past it, so the check does not depend on
        // whether a voice is dropped on its last frame or the one after.
        Mix(mixer, test.framesToEnd - 1);
        EXPECT_EQ(mixer.VoiceCount(), 1) << "pitch " << test.pitch << " rate " << test.clipRate;
        Mix(mixer, 2);
        EXPECT_EQ(mixer.VoiceCount(), 0) << "pitch " << test.pitch << " rate " << test.clipRate;
    }
}

TEST(SdlAudioMixer, SlowerPlaybackInterpolatesBetweenFrames) {
    AudioMixer mixer(kRate);
    mixer.Play(1, Ramp(10), Settings(1, false, 0.5f));
    auto out = Mix(mixer, 4);
    const float unit = 1 / 32768.0f;
    EXPECT_FLOAT_EQ(out[0], 0);
    // At pitch 0.5 the clip position moves 0, 0.5, 1, 1.5; between samples 0 and 1 the result is
    // their average.
    EXPECT_FLOAT_EQ(out[2], 0.5f * unit);
    EXPECT_FLOAT_EQ(out[4], 1.0f * unit);
    EXPECT_FLOAT_EQ(out[6], 1.5f * unit);
}

TEST(SdlAudioMixer, StartTimeSkipsIntoTheClip) {
    AudioMixer mixer(kRate);
    mixer.Play(1, Ramp(100), Settings(1, false, 1, 0.05f));  // 50 frames in
    auto out = Mix(mixer, 1);
    EXPECT_FLOAT_EQ(out[0], 50 / 32768.0f);
}

TEST(SdlAudioMixer, PausedVoicesAndAPausedOutputHoldTheirPlace) {
    AudioMixer mixer(kRate);
    mixer.Play(1, Ramp(100), Settings());
    Mix(mixer, 10);
    mixer.SetVoicePaused(1, true);
    EXPECT_FLOAT_EQ(Mix(mixer, 5)[0], 0);
    mixer.SetVoicePaused(1, false);
    mixer.SetPaused(true);
    EXPECT_FLOAT_EQ(Mix(mixer, 5)[0], 0);
    mixer.SetPaused(false);
    // Ten frames were played before the pauses, so the next sample is number 10; it would be
    // higher if either silent stretch had used up clip frames.
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 10 / 32768.0f);
}

TEST(SdlAudioMixer, StopVolumeAndClipsWithoutSamples) {
    AudioMixer mixer(kRate);
    mixer.Play(1, Constant(100, 16384), Settings());
    mixer.Play(2, AudioClip("shape only", 100, 1, kRate), Settings());
    EXPECT_EQ(mixer.VoiceCount(), 1);
    mixer.SetVoiceVolume(1, 0.5f);
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], kHalf * 0.5f);
    mixer.Stop(1);
    EXPECT_EQ(mixer.VoiceCount(), 0);
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0);
}

TEST(SdlAudioMixer, ALoudSumIsLimitedAtTheCeilingAndRecoversAfterwards) {
    AudioMixer mixer(kRate);
    const AudioClip loud = Constant(200, 30000);
    for (Platform::VoiceId voice = 1; voice <= 3; ++voice)
        mixer.Play(voice, loud, Settings());
    // Exactly the clips' length, so the burst is over before the quiet voice starts. Three voices
    // sum to 90000 / 32768, about 2.75, which even a ceiling of 1 would meet with a gain near
    // 0.36.
    auto out = Mix(mixer, 200);
    float peak = 0;
    for (float sample : out)
        peak = std::max(peak, std::abs(sample));
    EXPECT_FLOAT_EQ(peak, AudioMixer::kCeiling) << "held at the ceiling, not cut at full scale";
    EXPECT_LT(mixer.LimiterGain(), 0.4f);

    // Quiet sound after the burst comes back up to its own level within a second.
    mixer.Play(4, Constant(2000, 3000), Settings());
    out = Mix(mixer, 1000);
    EXPECT_LT(out[0], 3000 / 32768.0f * 0.5f) << "the gain recovers gradually";
    EXPECT_NEAR(out.back(), 3000 / 32768.0f, 1e-4f);
    EXPECT_NEAR(mixer.LimiterGain(), 1.0f, 1e-4f);
}

TEST(SdlAudioMixer, VoicesShareTheClipsSamplesAndAFullMixerReplacesTheOldestOneShot) {
    AudioMixer mixer(kRate);
    const AudioClip music = Constant(100, 100);
    const AudioClip shot = Constant(100, 200);
    mixer.Play(1, music, Settings(1, true));
    for (Platform::VoiceId voice = 2; voice <= AudioMixer::kMaxVoices; ++voice)
        mixer.Play(voice, shot, Settings());
    // One reference is held by shot itself and one by each of the kMaxVoices - 1 voices that play
    // it.
    EXPECT_EQ(shot.SharedSamples().use_count(), AudioMixer::kMaxVoices) << "no copies";
    ASSERT_EQ(mixer.VoiceCount(), AudioMixer::kMaxVoices);

    // A separate clip, so that the replaced voice shows as a drop in shot's reference count.
    const AudioClip latest = Constant(100, 300);
    mixer.Play(100, latest, Settings());
    EXPECT_EQ(mixer.VoiceCount(), AudioMixer::kMaxVoices);
    EXPECT_EQ(shot.SharedSamples().use_count(), AudioMixer::kMaxVoices - 1)
        << "the first one-shot made room; the older loop stays";
    EXPECT_EQ(music.SharedSamples().use_count(), 2);
    mixer.Stop(2);
    EXPECT_EQ(mixer.VoiceCount(), AudioMixer::kMaxVoices) << "voice 2 was already replaced";
}
