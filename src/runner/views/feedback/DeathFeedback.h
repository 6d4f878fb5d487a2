#pragma once
// DeathFeedback: the sound and camera punch of something breaking (an enemy vehicle, a
// gate lock). It listens to the subject's Died while enabled and plays `_sound`, then
// punches the camera by `_cameraPunch`.
//
// This is the view's side of a death; the subject's own death-sound hook stays as its
// class defines it (silent in the game), so a death is never heard twice.
//
// Editor fields: "_subject" (a KillableBase; the first one on this object when left out),
// "_sound" (a SoundCue), "_cameraPunch" (world units, 0.3).

#include "flow/SoundCue.h"
#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"
#include "runner/model/KillableBase.h"

namespace Brisa::Runner {

class DeathFeedback : public Platform::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void OnDied();

    Platform::Ref<KillableBase> _subject;
    Game::SoundCue _sound;
    float _cameraPunch = 0.3f;
    TillerUtils::EventToken _diedToken = 0;
};

inline const Platform::ComponentType<DeathFeedback> kDeathFeedbackComponentType{"DeathFeedback"};

}  // namespace Brisa::Runner
