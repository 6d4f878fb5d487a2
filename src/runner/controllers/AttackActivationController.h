#pragma once
// AttackActivationController: a zone on the track (a trigger volume) that switches the
// car's guns. When a collider tagged "Player" enters it, that player car's attack
// controllers are all switched to `_activatesAttacking`, so a zone with false stops the
// shooting until a zone with true is crossed. The shipped zones are the templates
// Track/HoldFireZone (false) and Track/OpenFireZone (true), placed in pairs around a gate row.
//
// Editor fields: "_activatesAttacking" (false).

#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Runner {

class AttackActivationController : public Platform::Behaviour {
public:
    void SetActivatesAttacking(bool activates) { _activatesAttacking = activates; }
    bool ActivatesAttacking() const { return _activatesAttacking; }

    void OnTriggerEnter(Platform::Collider& other) override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    bool _activatesAttacking = false;
};

inline const Platform::ComponentType<AttackActivationController>
    kAttackActivationControllerComponentType{"AttackActivationController"};

}  // namespace Brisa::Runner
