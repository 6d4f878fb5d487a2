#pragma once
// AutomaticAttackController: switches an AutomaticQueueController's attack cycle on and
// off.
//
// SetAttackingActive(b): the attack controller's own rule first (on a change to true,
// StartAttack() → Attack() → the queue's AttackWithFirstElement()), then the queue's
// attack mode := b. Switched off, the cycle in progress finishes and no new one starts;
// switched on again while a cycle is still running, a second one runs beside it, as
// with the car's gun.
//
// Editor fields: those of QueueAttackController ("_queueController": an
// AutomaticQueueController).

#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/queue/AutomaticQueueController.h"
#include "runner/controllers/queue/QueueAttackController.h"

namespace Brisa::Runner {

class AutomaticAttackController : public QueueAttackController {
public:
    void SetAttackingActive(bool isActive) override;
    void StartAttack() override { Attack(); }
    void Attack() override;

protected:
    const char* RequiredQueueType() const override { return "AutomaticQueueController"; }
    bool HasRequiredQueue() const override { return Queue() != nullptr; }

private:
    AutomaticQueueController* Queue() const {
        return dynamic_cast<AutomaticQueueController*>(_queueController.Get());
    }
};

inline const Platform::ComponentType<AutomaticAttackController>
    kAutomaticAttackControllerComponentType{"AutomaticAttackController"};

}  // namespace Brisa::Runner
