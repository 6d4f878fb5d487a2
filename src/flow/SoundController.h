#pragma once
// SoundController: the scene singleton that plays every sound effect of the game.
//
//     SoundController::Instance()->PlayAudio(clip, 1.0f, false);
//
// It plays through a growing set of AudioSources on its own scene object. At creation the
// AudioSource already on that object (if any) becomes the first of the set. PlayAudio takes
// the first source, in the order they joined, that is not playing; when every source is
// busy it adds a new AudioSource to the object (play-on-awake off, so reactivating the
// object does not replay old clips) and uses that. The chosen source gets the loop flag,
// the clip and the volume and starts. Sources are never removed, and a looping sound keeps
// its source busy for good: there is no stop operation.
//
// The on/off switch (on at construction) decides whether new sounds start; switching it off
// leaves the sources that play alone (they keep playing, and keep their sources busy), but
// it also turns the listener's volume to 0, so that everything falls silent at once — a
// loop started earlier would otherwise sound for good. Switching on restores volume 1.
// The game controller drives it from the player's sound setting.
//
// A null clip plays nothing (warning logged) and takes no source. The controller holds no
// clips and has no editor fields: callers keep their own clips (as Ref<AudioClip>, or as a
// path for AudioClips::Load) and hand them in. The first source is configured in the scene
// file as an ordinary AudioSource next to the controller.

#include <vector>

#include "framework/utils/Singleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class SoundController : public TillerUtils::Singleton<SoundController> {
public:
    // Plays `audio` at `volume` (0..1), looping when `loop`, if the switch is on.
    void PlayAudio(Platform::AudioClip* audio, float volume, bool loop);
    // The same at a playback rate of `pitch` (1 is the clip as recorded).
    void PlayAudio(Platform::AudioClip* audio, float volume, bool loop, float pitch);
    void SetIsOn(bool isOn);
    bool IsOn() const { return _isOn; }

protected:
    void OnSingletonAwake() override;

private:
    Platform::AudioSource& GetFreeAudioSource();
    Platform::AudioSource& GetNewAudioSource();
    static void SetAudioSource(Platform::AudioSource& audioSource, Platform::AudioClip& audio,
                               bool loops, float volume, float pitch = 1);
    bool Contains(const Platform::AudioSource& audioSource) const;

    std::vector<Platform::Ref<Platform::AudioSource>> _audioSources;
    bool _isOn = true;
};

inline const Platform::ComponentType<SoundController> kSoundControllerComponentType{
    "SoundController"};

}  // namespace Brisa::Game
