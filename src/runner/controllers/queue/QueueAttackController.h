#pragma once
// QueueAttackController: the base of the attack controllers that fire with a shooting
// element queue. The player car treats it like its own gun: it switches it on and off
// and hands it its attack speed and range, which go on to the queue —
//   SetAttackSpeed(s)  own `_attackSpeed` and the queue's attack speed := s (the time
//                      scale of the queue's tweens);
//   SetRange(r)        own `_attackRange` := r and the queue's SetAttackRange(r).
// The queue is built 0.3 s after its first frame; attacks asked for before that are the
// variant's to handle (see AutomaticQueueController, ManualAttackController).
//
// Configuration error, one error line on the first frame and the controller stays idle:
// `_queueController` missing or of the wrong variant.
//
// Editor fields: "_queueController".

#include "runner/controllers/AttackControllerBase.h"
#include "runner/controllers/queue/QueueControllerBase.h"

namespace Brisa::Runner {

class QueueAttackController : public AttackControllerBase {
public:
    void SetAttackSpeed(float attackSpeed) override;
    void SetRange(float range) override;
    QueueControllerBase* GetQueueController() const { return _queueController.Get(); }

    void Start() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    // The queue variant this controller drives, for the error line.
    virtual const char* RequiredQueueType() const = 0;
    virtual bool HasRequiredQueue() const = 0;

    Platform::Ref<QueueControllerBase> _queueController;
};

}  // namespace Brisa::Runner
