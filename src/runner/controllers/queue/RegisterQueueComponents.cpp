/*
 * Makes the queue's elements, queue controllers and attack controllers known to the component
 * registry under fixed string names, all in one run.
 */
#include "runner/controllers/queue/RegisterQueueComponents.h"

#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/queue/AutoShootingQueueElement.h"
#include "runner/controllers/queue/AutomaticAttackController.h"
#include "runner/controllers/queue/AutomaticQueueController.h"
#include "runner/controllers/queue/ManualAttackController.h"
#include "runner/controllers/queue/ManualQueueController.h"
#include "runner/controllers/queue/ManualShootingQueueElement.h"

namespace Brisa::Runner {

void RegisterQueueComponents() {
    Platform::ComponentRegistry& components = Platform::ComponentRegistry::Instance();
    // This one name stands for the whole set, because the six are registered together. A component
    // added below is covered by the same test, as long as it is registered in this run.
    if (components.IsRegistered("AutomaticQueueController"))
        return;
    components.Register<AutoShootingQueueElement>("AutoShootingQueueElement");
    components.Register<ManualShootingQueueElement>("ManualShootingQueueElement");
    components.Register<AutomaticQueueController>("AutomaticQueueController");
    components.Register<ManualQueueController>("ManualQueueController");
    components.Register<AutomaticAttackController>("AutomaticAttackController");
    components.Register<ManualAttackController>("ManualAttackController");
}

}  // namespace Brisa::Runner
