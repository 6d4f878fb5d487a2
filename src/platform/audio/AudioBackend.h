#pragma once
// What the audio system asks of the sound output; a null output that ignores every request
// (headless runs, a machine without sound), and one that records them for tests.
//
// Voices are numbered by the AudioSystem (never reused within a run). A non-looping voice
// that reaches its end is not stopped: the backend lets it finish and forgets it. A backend
// copies whatever it needs from the clip during PlayVoice and keeps no reference to it.
// Volumes are 0..1; a voice's effective loudness is its volume × the master volume.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Platform {

using VoiceId = std::uint32_t;

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;  // playback rate: 2 plays twice as fast (and an octave up)
    bool loop = false;
    float startTime = 0;  // seconds into the clip
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void PlayVoice(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) = 0;
    virtual void StopVoice(VoiceId voice) = 0;
    virtual void SetVoicePaused(VoiceId voice, bool paused) = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
    virtual void SetVoicePitch(VoiceId voice, float pitch) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    // Pauses or resumes the whole output.
    virtual void SetPaused(bool paused) = 0;
};

enum class AudioCallKind {
    PlayVoice,
    StopVoice,
    PauseVoice,
    ResumeVoice,
    SetVoiceVolume,
    SetVoicePitch,
    SetMasterVolume,
    PauseAll,
    ResumeAll
};

struct AudioCall {
    AudioCallKind kind = AudioCallKind::PlayVoice;
    VoiceId voice = 0;       // 0 for the calls about the whole output
    std::string clip;        // PlayVoice only
    float value = 0;         // the volume or pitch set; PlayVoice: the voice's volume
    VoiceSettings settings;  // PlayVoice only
};

// The output when there is none: every request is ignored, nothing is kept.
class NullAudioBackend : public AudioBackend {
public:
    void PlayVoice(VoiceId, const AudioClip&, const VoiceSettings&) override {}
    void StopVoice(VoiceId) override {}
    void SetVoicePaused(VoiceId, bool) override {}
    void SetVoiceVolume(VoiceId, float) override {}
    void SetVoicePitch(VoiceId, float) override {}
    void SetMasterVolume(float) override {}
    void SetPaused(bool) override {}
};

// Keeps every request, in order, for a test to read. It grows with every call: not for a
// game that runs for long.
class RecordingAudioBackend : public AudioBackend {
public:
    void PlayVoice(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override;
    void StopVoice(VoiceId voice) override;
    void SetVoicePaused(VoiceId voice, bool paused) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void SetVoicePitch(VoiceId voice, float pitch) override;
    void SetMasterVolume(float volume) override;
    void SetPaused(bool paused) override;

    const std::vector<AudioCall>& Calls() const { return _calls; }
    int Count(AudioCallKind kind) const;
    // The most recent call of that kind; null when there was none.
    const AudioCall* Last(AudioCallKind kind) const;
    void ClearCalls() { _calls.clear(); }

private:
    void Record(AudioCallKind kind, VoiceId voice = 0, float value = 0);
    std::vector<AudioCall> _calls;
};

}  // namespace Platform
