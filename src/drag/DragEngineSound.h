#pragma once
// DragEngineSound: the player's engine in a drag race, a loop whose pitch follows the
// gauge's needle.
//   RaceController::TimeToStartChanged  the first value (the countdown has begun) starts
//                                       the loop at `_idlePitch`, the car idling on the
//                                       line, when the sound switch is on;
//   every frame while it plays          pitch = _idlePitch + (_topPitch − _idlePitch) ×
//                                       needle deflection / the gauge's scale (0 … 1), so
//                                       the note climbs with the needle and drops with it
//                                       at a shift;
//   RaceController::RaceCompleted, a new level (LevelBehaviour::Started) or deactivation
//                                       stop it.
// The loop plays on an AudioSource of its own, added to this object at creation without
// play-on-awake, because the sound player's sources cannot be stopped. Switching the sound
// off mid-race silences it with everything else (see SoundController). It sits on the
// gauge's object of the game scene and sets the pitch only when it changes.
//
// Editor fields: "_shiftController", "_engine" (a SoundCue; its volume applies, its pitch
// spread does not), "_idlePitch" (0.7), "_topPitch" (1.8).

#include "flow/SoundCue.h"
#include "flow/SoundLoop.h"
#include "framework/utils/Subscription.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class ShiftController;

class DragEngineSound : public Platform::Behaviour {
public:
    bool IsPlaying() const { return _loop.IsPlaying(); }
    float Pitch() const { return _loop.Source() ? _loop.Source()->Pitch() : 0.0f; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void StartEngine();
    void StopEngine();
    float PitchForNeedle() const;

    Platform::Ref<ShiftController> _shiftController;
    SoundCue _engine;
    float _idlePitch = 0.7f;
    float _topPitch = 1.8f;
    SoundLoop _loop;
    TillerUtils::Subscription _countdown;
    TillerUtils::Subscription _completed;
    TillerUtils::Subscription _levelStarted;
};

inline const Platform::ComponentType<DragEngineSound> kDragEngineSoundComponentType{
    "DragEngineSound"};

}  // namespace Brisa::Game
