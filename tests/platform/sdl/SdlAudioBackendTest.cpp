#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/sdl/SdlAudioBackend.h"

using Platform::LogType;
using Platform::NullAudioBackend;
using Platform::ScopedLogCapture;
using Platform::Sdl::SdlAudioBackend;

namespace {

// Picks SDL's audio driver for this process for the life of the test.
class AudioDriver {
public:
    // Override priority wins over a driver set in the environment. Build this before the backend;
    // being declared first, it is also destroyed after it.
    explicit AudioDriver(const char* name) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
    }
    ~AudioDriver() { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
};

}  // namespace

TEST(SdlAudioBackend, OpensADeviceOnSdlsDummyDriver) {
    AudioDriver driver("dummy");
    ScopedLogCapture log;
    auto backend = SdlAudioBackend::Open();
    // Open returns a backend either way, so only the concrete type tells a working device from the
    // silent fallback.
    auto* sdl = dynamic_cast<SdlAudioBackend*>(backend.get());
    ASSERT_NE(sdl, nullptr);
    EXPECT_GT(sdl->OutputRate(), 0);
    EXPECT_EQ(log.Count(LogType::Warning), 0);

    Platform::AudioClip clip("beep", 4, 1, 48000, {100, 200, 300, 400});
    backend->PlayVoice(1, clip, {});
    EXPECT_EQ(sdl->Mixer().VoiceCount(), 1);
    backend->StopVoice(1);
    EXPECT_EQ(sdl->Mixer().VoiceCount(), 0);
}

TEST(SdlAudioBackend, WithoutADeviceTheGameRunsSilentWithOneWarning) {
    AudioDriver driver("no-such-driver");
    ScopedLogCapture log;
    auto backend = SdlAudioBackend::Open();
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_TRUE(log.Contains(LogType::Warning, "runs silent"));
    EXPECT_EQ(log.Count(LogType::Error), 0);
}
