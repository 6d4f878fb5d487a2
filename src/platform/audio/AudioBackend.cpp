/*
 * Keeps a log of audio requests in place of playing them. Every request goes through Record, which
 * appends one AudioCall, so the log's order is the call order. Count and Last then search that log
 * by kind.
 */
#include "platform/audio/AudioBackend.h"

#include <algorithm>

namespace Platform {

void RecordingAudioBackend::Record(AudioCallKind kind, VoiceId voice, float value) {
    AudioCall call;
    call.kind = kind;
    call.voice = voice;
    call.value = value;
    _calls.push_back(std::move(call));
}

void RecordingAudioBackend::PlayVoice(VoiceId voice, const AudioClip& clip,
                                 const VoiceSettings& settings) {
    Record(AudioCallKind::PlayVoice, voice, settings.volume);
    // Record has just appended this call, so back() is its entry; the clip's name and the settings
    // are filled in afterwards.
    _calls.back().clip = clip.name();
    _calls.back().settings = settings;
}

void RecordingAudioBackend::StopVoice(VoiceId voice) {
    Record(AudioCallKind::StopVoice, voice);
}

void RecordingAudioBackend::SetVoicePaused(VoiceId voice, bool paused) {
    Record(paused ? AudioCallKind::PauseVoice : AudioCallKind::ResumeVoice, voice);
}

void RecordingAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    Record(AudioCallKind::SetVoiceVolume, voice, volume);
}

void RecordingAudioBackend::SetVoicePitch(VoiceId voice, float pitch) {
    Record(AudioCallKind::SetVoicePitch, voice, pitch);
}

void RecordingAudioBackend::SetMasterVolume(float volume) {
    // Voice 0 marks a call about the whole output.
    Record(AudioCallKind::SetMasterVolume, 0, volume);
}

void RecordingAudioBackend::SetPaused(bool paused) {
    Record(paused ? AudioCallKind::PauseAll : AudioCallKind::ResumeAll);
}

int RecordingAudioBackend::Count(AudioCallKind kind) const {
    return static_cast<int>(std::count_if(
        _calls.begin(), _calls.end(), [kind](const AudioCall& call) { return call.kind == kind; }));
}

const AudioCall* RecordingAudioBackend::Last(AudioCallKind kind) const {
    // Searches from the newest call backwards, so the first match is the latest.
    auto found = std::find_if(_calls.rbegin(), _calls.rend(),
                              [kind](const AudioCall& call) { return call.kind == kind; });
    // The pointer refers into the log itself: a later recorded call or ClearCalls can invalidate
    // it.
    return found == _calls.rend() ? nullptr : &*found;
}

}  // namespace Platform
