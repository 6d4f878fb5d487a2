#pragma once
// EndGameTrigger: the trigger volume across the road where the end-game zone begins.
// Every time a collider tagged "Player" enters it, EndGameStarted is raised (the camera
// switcher turns to the end-game view). It keeps no state: a second entry raises it again.
//
// No editor fields; the object needs a trigger collider.

#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Runner {

class EndGameTrigger : public Platform::Behaviour {
public:
    static inline TillerUtils::Event<> EndGameStarted;

    void OnTriggerEnter(Platform::Collider& other) override;
};

inline const Platform::ComponentType<EndGameTrigger> kEndGameTriggerComponentType{"EndGameTrigger"};

}  // namespace Brisa::Runner
