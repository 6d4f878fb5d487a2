/*
 * Hands the head element out as a separate pooled object while the real one stays in the queue as
 * the hidden spare. The copy takes its place from the head at the moment of spawning, then its
 * level and range. Each successful take of a head pushes the column forward exactly once, whether
 * or not a copy could be made.
 */
#include "runner/controllers/queue/ManualQueueController.h"

#include "flow/pool/ObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Brisa::Runner {

QueueElementBase* ManualQueueController::TakeFirstElement() {
    QueueElementBase* head = GetFirstElement();
    if (!head)
        return nullptr;
    // The copy is spawned before the column moves, because it appears at the head's current
    // position and rotation.
    QueueElementBase* copy = SpawnCopyOf(*head);
    head->SetModelActive(false);
    if (copy)
        InitializeInstantiatedElement(*head, *copy);
    PushQueueForward();
    return copy;
}

QueueElementBase* ManualQueueController::SpawnCopyOf(const QueueElementBase& head) {
    const Platform::Transform& at = head.GetTransform();
    Platform::GameObject* object = Game::ObjectPool::Instance()->SpawnFromPool(
        head.GetElementTag(), at.Position(), at.Rotation(), true);
    if (!object) {
        Platform::Debug::LogError(name() + ": the pool has no \"" + head.GetElementTag() +
                                  "\" object to hand out");
        return nullptr;
    }
    auto* copy = object->GetComponent<QueueElementBase>();
    if (!copy) {
        Platform::Debug::LogError(name() + ": pooled \"" + head.GetElementTag() + "\" object " +
                                  object->name() + " has no queue element");
        // The object was already switched on by the spawn; without an element nobody would take
        // charge of it, so it is switched off again here.
        object->SetActive(false);
    }
    return copy;
}

void ManualQueueController::InitializeInstantiatedElement(const QueueElementBase& head,
                                                          QueueElementBase& copy) {
    copy.SetLevel(head.GetLevel());
    copy.SetRange(head.GetRange());
    copy.SetModelActive(true);
    // A reused object keeps the scale it was left with, for example 0.2 after an automatic queue's
    // shrink.
    copy.GetTransform().SetLocalScale(Platform::Vector3(1.0f));
}

}  // namespace Brisa::Runner
