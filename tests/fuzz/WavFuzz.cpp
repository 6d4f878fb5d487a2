// Fuzz target: a WAV file. Any bytes must decode or be refused with a reason; a clip that
// decodes holds exactly its frames × channels samples and plays through the mixer into
// finite samples within -1 … 1.

#include <cmath>
#include <span>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/audio/WavDecoder.h"
#include "platform/sdl/AudioMixer.h"

namespace Brisa::Fuzz {

int WavDecode(const std::uint8_t* data, std::size_t size) {
    Platform::WavDecodeResult result = Platform::DecodeWav(std::span(data, size), "fuzz");
    FuzzCheck(!result.clip == !result.error.empty(), "a clip, or a reason why there is none");
    if (!result.clip)
        return 0;
    const Platform::AudioClip& clip = *result.clip;
    FuzzCheck(clip.Frames() >= 0 && clip.Channels() >= 1 && clip.Frequency() >= 1,
              "a clip's shape is sound");
    FuzzCheck(clip.Samples().size() == static_cast<std::size_t>(clip.Frames()) *
                                           static_cast<std::size_t>(clip.Channels()),
              "a clip holds frames x channels samples");
    FuzzCheck(std::isfinite(clip.length()), "a clip's length is finite");

    Platform::Sdl::AudioMixer mixer(44100);
    mixer.Play(1, clip, Platform::VoiceSettings{});
    std::vector<float> out(2 * 2048);
    mixer.Mix(out.data(), 2048);
    for (float sample : out)
        FuzzCheck(std::isfinite(sample) && sample >= -1.0f && sample <= 1.0f,
                  "mixed samples are finite and within -1 ... 1");
    return 0;
}

}  // namespace Brisa::Fuzz

BRISA_FUZZ_ENTRY(Brisa::Fuzz::WavDecode)
