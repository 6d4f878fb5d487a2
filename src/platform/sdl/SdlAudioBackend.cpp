/*
 * Connects the game's voice requests to SDL's audio device through one shared AudioMixer. Open
 * builds the chain in order: subsystem, mixer, device, backend, and only then playback. From there
 * the voice methods change the mixer's state while SDL calls Callback, normally on its own thread,
 * to fill each buffer from that mixer.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include <string>

#include "platform/core/Log.h"

namespace Platform::Sdl {
namespace {

constexpr int kRate = 48000;
constexpr Uint16 kFramesPerCallback = 1024;  // about 21 ms at 48 kHz

std::unique_ptr<AudioBackend> Silent(const std::string& reason) {
    Debug::LogWarning("No sound output (" + reason + "): the game runs silent.");
    return std::make_unique<NullAudioBackend>();
}

}  // namespace

std::unique_ptr<AudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return Silent(SDL_GetError());
    auto mixer = std::make_unique<AudioMixer>(kRate);
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kFramesPerCallback;
    wanted.callback = &SdlAudioBackend::Callback;
    // A raw pointer, still valid after the unique_ptr moves into the backend, because the mixer
    // itself stays put on the heap.
    wanted.userdata = mixer.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts from our stereo float to whatever the device takes.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        // Copied before the subsystem quits, since later SDL calls may overwrite the error text.
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Silent(reason);
    }
    std::unique_ptr<SdlAudioBackend> backend(
        new SdlAudioBackend(std::move(mixer), device, obtained.freq));
    // SDL opens devices paused; starting last means the constructor has set the mixer's output
    // rate before the first callback.
    SDL_PauseAudioDevice(device, 0);
    return backend;
}

SdlAudioBackend::SdlAudioBackend(std::unique_ptr<AudioMixer> mixer, SDL_AudioDeviceID device,
                                 int rate)
    : _mixer(std::move(mixer)), _device(device), _outputRate(rate) {
    _mixer->SetOutputRate(rate);
}

SdlAudioBackend::~SdlAudioBackend() {
    // Closing first ends the callbacks while _mixer still exists; members are destroyed only after
    // this body.
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Callback(void* mixer, Uint8* stream, int length) {
    // A stereo float frame takes 8 bytes, so a buffer of 8192 bytes asks for 1024 frames.
    const int frames = length / static_cast<int>(2 * sizeof(float));
    static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioBackend::PlayVoice(VoiceId voice, const AudioClip& clip,
                                const VoiceSettings& settings) {
    _mixer->Play(voice, clip, settings);
}

void SdlAudioBackend::StopVoice(VoiceId voice) {
    _mixer->Stop(voice);
}

void SdlAudioBackend::SetVoicePaused(VoiceId voice, bool paused) {
    _mixer->SetVoicePaused(voice, paused);
}

void SdlAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    _mixer->SetVoiceVolume(voice, volume);
}

void SdlAudioBackend::SetVoicePitch(VoiceId voice, float pitch) {
    _mixer->SetVoicePitch(voice, pitch);
}

void SdlAudioBackend::SetMasterVolume(float volume) {
    _mixer->SetMasterVolume(volume);
}

void SdlAudioBackend::SetPaused(bool paused) {
    _mixer->SetPaused(paused);
}

}  // namespace Platform::Sdl
