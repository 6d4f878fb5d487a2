#pragma once
// AutomaticQueueController: the queue whose head element shoots in place and shrinks
// away, driven by an AutomaticAttackController.
//
// One attack (AttackWithFirstElement): the head moves to the end of the list and is told
// to Attack (AutoShootingQueueElement: it fires 0.25 s later); when it reports its cycle
// complete (0.5 s) it shrinks to 0.2 over 0.4 s, its model is hidden and the column is
// pushed forward, the spare growing in at the tail. Once the tail is in place
// (OnQueueUpdated) the next attack follows while attack mode is on — so the cycle runs
// until the attack controller switches attack mode off, and the current cycle finishes
// either way. At attack speed 1 an attack begins every 1.2 s.
//
// An attack asked for before the queue is built waits for the set-up and starts right
// after it, if attack mode is still on then. An element that leaves the queue in the
// middle of its attack (replaced, sent back) skips its shrink: the column moves up at once
// and the cycle goes on.
//
// Configuration error, one error line and this cycle ends: a head element that is not an
// AutoShootingQueueElement.
//
// Editor fields: those of QueueControllerBase.

#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/queue/AutoShootingQueueElement.h"
#include "runner/controllers/queue/QueueControllerBase.h"

namespace Brisa::Runner {

class AutomaticQueueController : public QueueControllerBase {
public:
    static constexpr float ShrinkScale = 0.2f;
    static constexpr float ShrinkDuration = 0.4f;

    void AttackWithFirstElement();
    void SetAttackModeActive(bool isActive) { _isAttackModeActive = isActive; }
    bool IsAttackModeActive() const { return _isAttackModeActive; }

protected:
    void OnQueueUpdated() override;
    void OnQueueBuilt() override;

private:
    void ContinueAnimation(AutoShootingQueueElement& element);

    bool _isAttackModeActive = false;
    bool _isAttackWaitingForQueue = false;
};

inline const Platform::ComponentType<AutomaticQueueController>
    kAutomaticQueueControllerComponentType{"AutomaticQueueController"};

}  // namespace Brisa::Runner
