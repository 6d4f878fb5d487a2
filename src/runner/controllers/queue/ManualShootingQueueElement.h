#pragma once
// ManualShootingQueueElement: a queue element that never fires itself. In a manual queue
// the attack controller takes a pooled copy of the head element, and its own shooter
// fires with the copy's bullet tag, damage and range (see ManualAttackController).
// A manual queue accepts any QueueElementBase; this kind just says so in the data.
//
// Editor fields: those of QueueElementBase.

#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/queue/QueueElementBase.h"

namespace Brisa::Runner {

class ManualShootingQueueElement : public QueueElementBase {};

inline const Platform::ComponentType<ManualShootingQueueElement>
    kManualShootingQueueElementComponentType{"ManualShootingQueueElement"};

}  // namespace Brisa::Runner
