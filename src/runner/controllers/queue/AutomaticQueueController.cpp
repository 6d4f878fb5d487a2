/*
 * Keeps an attack loop going through callbacks instead of a per-frame update. The head attacks,
 * its completion event leads to the shrink, the end of the shrink pushes the column, and the
 * column's update starts the next attack. Attack mode is read only when a new attack is about to
 * follow, so a running cycle is never cut short.
 */
#include "runner/controllers/queue/AutomaticQueueController.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

namespace Brisa::Runner {

using Platform::Ref;

void AutomaticQueueController::AttackWithFirstElement() {
    if (GetElementCount() == 0) {
        // Only a queue still waiting to be built remembers the request; one that is built but
        // empty lets the cycle end.
        _isAttackWaitingForQueue = !IsBuilt();
        return;
    }
    QueueElementBase* head = GetFirstElement();
    auto* element = dynamic_cast<AutoShootingQueueElement*>(head);
    if (!element) {
        Platform::Debug::LogError(name() + ": element " + (head ? head->name() : "(destroyed)") +
                                  " is no AutoShootingQueueElement; the automatic queue stops");
        return;
    }
    element->Attack(GetAttackSpeed());
    // One subscription per attack: it removes itself when its element reports back.
    auto token = std::make_shared<TillerUtils::EventToken>(0);
    Ref<AutomaticQueueController> self(this);
    *token = element->CompletedAnimationCycle.Add([self, token](AutoShootingQueueElement& done) {
        // Left in place, this handler would run again on the element's next attack and advance the
        // column twice.
        done.CompletedAnimationCycle.Remove(*token);
        if (self)
            self->ContinueAnimation(done);
    });
}

void AutomaticQueueController::ContinueAnimation(AutoShootingQueueElement& element) {
    if (!IsActiveAndEnabled())
        return;  // the queue is being removed
    if (!element.IsActiveAndEnabled()) {
        PushQueueForward();  // it left the queue in the middle of its attack
        return;
    }
    Ref<AutomaticQueueController> self(this);
    Ref<AutoShootingQueueElement> shrunk(element);
    // Only the shrink follows attack speed: at speed 2 it takes 0.2 s, while the element's 0.5 s
    // cycle before it stays the same.
    FollowAttackSpeed(Platform::Tween::Scale(element.GetTransform(), ShrinkScale, ShrinkDuration)
                          .OnComplete([self, shrunk] {
                              if (!self || !shrunk)
                                  return;
                              shrunk->SetModelActive(false);
                              self->PushQueueForward();
                          }));
}

void AutomaticQueueController::OnQueueUpdated() {
    if (_isAttackModeActive)
        AttackWithFirstElement();
}

void AutomaticQueueController::OnQueueBuilt() {
    if (!_isAttackWaitingForQueue)
        return;
    // Several requests made before the build collapse into this one flag, so they start a single
    // attack.
    _isAttackWaitingForQueue = false;
    if (_isAttackModeActive)
        AttackWithFirstElement();
}

}  // namespace Brisa::Runner
