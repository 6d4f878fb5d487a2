#pragma once
// SoundCue: one sound a view plays, as an editor record
//     "_hitSound": {"clip": "Sounds/Hit", "volume": 0.6, "pitchSpread": 0.05}
// `clip` is a sound path as AudioClips loads it (".wav" added when missing); empty means
// silence. Each Play picks a pitch in 1 ± pitchSpread (so a burst of the same hit does not
// sound like a machine) and hands the clip to the scene's SoundController, whose on/off
// switch applies.
//
// The cue keeps a handle to its clip once loaded, so playing it again (a shot, a hit) costs
// no look-up and no allocation; the handle reads null once the clip cache is cleared, and
// the next Play loads it again.
//
// Play is silent without an AudioSystem in the engine (a headless tool, a unit test
// engine), and a clip that cannot be loaded is reported once by AudioClips. The pitch
// spread draws from a generator of its own, so sounds never change the game's random
// sequence: a seed plays the same run with and without sound.

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Object.h"

namespace Brisa::Game {

struct SoundCue {
    std::string clip;
    float volume = 1;
    float pitchSpread = 0;

    bool IsSet() const { return !clip.empty(); }
    void Play() const;
    // The clip, loaded on first use; null when unset, unreadable or without an AudioSystem.
    Platform::AudioClip* Load() const;
    void Reflect(Platform::FieldVisitor& visitor);

private:
    mutable Platform::Ref<Platform::AudioClip> _loaded;
};

}  // namespace Brisa::Game
