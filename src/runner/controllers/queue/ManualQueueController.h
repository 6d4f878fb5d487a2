#pragma once
// ManualQueueController: the queue whose head element is handed out as a pooled copy,
// driven by a ManualAttackController.
//
// TakeFirstElement(): the head moves to the end of the list; a copy is taken from the
// pool by the head's element tag, at the head's world position and rotation, switched
// on; the head's model is hidden (it is the new spare); the copy gets the head's level
// and range (InitializeInstantiatedElement), shows its model at scale 1 — a copy may be an
// element some queue sent back hidden or shrunk — and the column is pushed forward.
// The copy is the caller's: it returns it to the pool by switching it off.
//
// Null, and nothing changes, for a queue not built yet. When the pool gives no usable
// copy (an error line names it), the column still moves on and the result is null.
//
// Editor fields: those of QueueControllerBase.

#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/queue/QueueControllerBase.h"

namespace Brisa::Runner {

class ManualQueueController : public QueueControllerBase {
public:
    QueueElementBase* TakeFirstElement();

private:
    QueueElementBase* SpawnCopyOf(const QueueElementBase& head);
    static void InitializeInstantiatedElement(const QueueElementBase& head, QueueElementBase& copy);
};

inline const Platform::ComponentType<ManualQueueController> kManualQueueControllerComponentType{
    "ManualQueueController"};

}  // namespace Brisa::Runner
