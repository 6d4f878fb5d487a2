#pragma once
// SwerveTutorialTrigger: a trigger volume placed on a runner track where the swerve
// tutorial should play. Each time a collider whose object is tagged "Player" enters it,
// SwerveTutorialTriggered is raised (the swerve sequence listens). It needs a trigger
// collider on the same object (the template Tutorial/SwerveTutorialTrigger has one).

#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Tutorial {

class SwerveTutorialTrigger : public Platform::Behaviour {
public:
    static constexpr const char* PlayerTag = "Player";

    static inline TillerUtils::Event<> SwerveTutorialTriggered;

    void OnTriggerEnter(Platform::Collider& other) override;
};

inline const Platform::ComponentType<SwerveTutorialTrigger> kSwerveTutorialTriggerComponentType{
    "SwerveTutorialTrigger"};

}  // namespace Brisa::Tutorial
