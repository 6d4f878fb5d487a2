// The software mixer at the loudest moment of a level: every frame a burst of new sounds
// starts (shots, hits, a break, coins) on top of what still plays, then one frame's worth
// of sound (1/60 s at 48 kHz) is mixed and limited. One iteration is one such frame. Once
// warm the mixer must allocate nothing: voices share their clips' samples and reuse a
// fixed set of slots.
//
//   MixLoudestMoment/N  N new sounds per frame, the game's own clips
//
// Summary: the time one frame of sound takes to mix, its share of a frame at 60 fps, and
// the allocations per frame (0 expected).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchSummary.h"
#include "platform/audio/WavDecoder.h"
#include "platform/sdl/AudioMixer.h"

namespace {

constexpr int kRate = 48000;
constexpr int kFramesPerStep = kRate / 60;
const char* const kClips[] = {"Shoot", "Hit",        "Shoot", "BlockDestroyed",
                              "Shoot", "CoinPickup", "Hit",   "EnemyDestroyed"};

std::vector<std::unique_ptr<Platform::AudioClip>> LoadClips() {
    std::vector<std::unique_ptr<Platform::AudioClip>> clips;
    for (const char* name : kClips) {
        auto clip = Platform::LoadWavFile(std::filesystem::path(BRISA_ASSETS_DIR) / "Sounds" /
                                          (std::string(name) + ".wav"));
        if (clip)
            clips.push_back(std::move(clip));
    }
    return clips;
}

void MixLoudestMoment(benchmark::State& state) {
    const auto perFrame = static_cast<int>(state.range(0));
    auto clips = LoadClips();
    if (clips.empty()) {
        state.SkipWithError("the game's clips cannot be read");
        return;
    }
    Platform::Sdl::AudioMixer mixer(kRate);
    std::vector<float> out(kFramesPerStep * 2);
    Platform::VoiceId next = 1;
    auto frame = [&] {
        for (int i = 0; i < perFrame; ++i) {
            Platform::VoiceSettings settings;
            settings.volume = 0.6f;
            settings.pitch = 0.95f + 0.1f * static_cast<float>(i % 5) / 4;
            const Platform::AudioClip& clip = *clips[next % clips.size()];
            mixer.Play(next++, clip, settings);
        }
        mixer.Mix(out.data(), kFramesPerStep);
        benchmark::DoNotOptimize(out.data());
    };
    for (int i = 0; i < 120; ++i)  // fill every voice slot
        frame();
    const std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
        frame();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["voices"] = mixer.VoiceCount();
}

}  // namespace

BENCHMARK(MixLoudestMoment)->Arg(4)->Arg(12);

int main(int argc, char** argv) {
    return Bench::RunWithSummary(
        argc, argv, [](const Bench::RecordingReporter& results, std::FILE* out) {
            for (const char* name : {"MixLoudestMoment/4", "MixLoudestMoment/12"}) {
                std::optional<Bench::Figure> figure = results.Find(name);
                if (!figure)
                    continue;
                std::fprintf(out,
                             "%s: %.1f us per 1/60 s of sound (%.2f %% of a 60 fps frame), "
                             "%.0f voices, %.2f allocations per frame\n",
                             name, figure->nanoseconds / 1000.0, figure->nanoseconds / 166666.7,
                             figure->Counter("voices"), figure->Counter("allocs_per_frame"));
            }
        });
}
