#pragma once
// A component that plays clips through the engine's AudioSystem.
//
// Play() starts the clip from its beginning (restarting it when already playing);
// PlayOneShot layers a clip on top without touching the main clip or its time, as often
// as asked. isPlaying is true while the main clip or any one-shot is sounding and the
// source is not paused: a non-looping clip ends after its length in real time divided by
// the pitch (see AudioSystem), a looping one plays until stopped. A source whose clip
// ended is reusable: Play starts it over.
//
// playOnAwake plays the clip each time the source is enabled; disabling the source (or
// deactivating or destroying its object) stops it. Changes to volume and pitch reach the
// playing voices at once; a new clip or loop flag takes effect at the next Play.
// Playing without a clip, on a disabled source or with no AudioSystem in the engine is
// refused with a warning naming the object.

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"

namespace Platform {

class AudioSystem;

class AudioSource : public Behaviour {
public:
    // The clip to Play: either set in code, or named in data by its path for AudioClips
    // ("clip": "Sounds/Shoot.wav"), which is loaded when the source is first enabled or
    // played. Only the path is an editor field, so copies made by Instantiate reload the
    // same cached clip; a clip set in code is not copied.
    AudioClip* GetClip() const { return _clip.Get(); }
    void SetClip(AudioClip* clip);
    const std::string& ClipPath() const { return _clipPath; }
    void SetClipPath(std::string path);
    float Volume() const { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    // Playback rate; clamped to 0 and above (0 holds the sound where it is).
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    void Play();
    // Plays `clip` once at volume × volumeScale, alongside whatever else plays.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1);
    // Stops the main clip and every one-shot.
    void Stop();
    // Pause holds every voice of the source where it is; UnPause resumes them.
    void Pause();
    void UnPause();

    bool IsPlaying() const { return !_paused && HasVoices(); }
    bool IsPaused() const { return _paused; }
    // Seconds into the main clip; 0 when it is not playing.
    float time() const;
    // Moves the playing main clip to `seconds` (clamped to its length); no effect otherwise.
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(FieldVisitor& visitor) override;

private:
    friend class AudioSystem;

    struct Voice {
        VoiceId id;
        Ref<AudioClip> clip;
        double position;
        float volumeScale;
        bool loop;
    };

    void ResolveClip();
    bool HasVoices() const { return _main.has_value() || !_oneShots.empty(); }
    // Null (with one warning per source) when the engine has no AudioSystem.
    AudioSystem* RequireSystem();
    bool CanPlay(AudioClip* clip, bool mainClip);
    Voice StartVoice(AudioSystem& system, AudioClip& clip, float volumeScale, bool loop,
                     float startTime);
    template <typename Action>
    void ForEachVoice(Action action);
    // Called by the AudioSystem each frame; false once no voice is left.
    bool Advance(AudioSystem& system, double seconds);
    bool AdvanceVoice(AudioSystem& system, Voice& voice, double step);

    Ref<AudioClip> _clip;
    std::string _clipPath;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _playOnAwake = true;

    std::optional<Voice> _main;
    std::vector<Voice> _oneShots;
    bool _paused = false;
    bool _tracked = false;
    bool _warnedNoSystem = false;
};

inline const Platform::ComponentType<AudioSource> kAudioSourceComponentType{"AudioSource"};

}  // namespace Platform
