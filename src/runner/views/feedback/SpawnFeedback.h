#pragma once
// SpawnFeedback: what a pooled object says each time it is handed out — a sound, and for
// impacts a short punch of the camera (CameraPunch).
//
// The pool activates a copy whenever it spawns one (a bullet fired, a coin collected, a
// block's coin dropping), so the feedback runs in OnEnable: every activation, never at
// the inactive warm-up copy's creation. A template that starts active plays it once at
// instantiation too, as any other activation.
//
// Editor fields: "_sound" (a SoundCue), "_cameraPunch" (world units; 0, the default, for
// none).

#include "flow/SoundCue.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Runner {

class SpawnFeedback : public Platform::Behaviour {
public:
    void OnEnable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    Game::SoundCue _sound;
    float _cameraPunch = 0;
};

inline const Platform::ComponentType<SpawnFeedback> kSpawnFeedbackComponentType{"SpawnFeedback"};

}  // namespace Brisa::Runner
