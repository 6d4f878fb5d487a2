#pragma once
// FinishLineTrigger: the finish line of a runner track, on an object with a trigger
// collider. The first time a collider tagged "Player" enters it:
//   1. that player car stops (its forward movement is switched off);
//   2. the reached end is counted: u := CarLevelsByEndReached's upgrade level for the
//      EndGameReachedCount before this finish, EndGameReachedCount += 1, and the player's
//      car-upgrade level (ExperienceLevel) is raised to u when it is below;
//   3. Success is raised (the runner level controller ends the run in success).
// Later entries do nothing. The reached-end table covers counts 0–2 and its last entry
// stands for every later count, so the fourth and later finishes still raise the level
// to 45 and complete the level.
//
// No editor fields.

#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Runner {

class FinishLineTrigger : public Platform::Behaviour {
public:
    static inline TillerUtils::Event<> Success;

    bool HasTriggeredWithPlayer() const { return _triggeredWithPlayer; }

    void OnTriggerEnter(Platform::Collider& other) override;

private:
    void OnTriggeredWithPlayer();

    bool _triggeredWithPlayer = false;
};

inline const Platform::ComponentType<FinishLineTrigger> kFinishLineTriggerComponentType{
    "FinishLineTrigger"};

}  // namespace Brisa::Runner
