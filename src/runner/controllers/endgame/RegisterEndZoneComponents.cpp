/*
 * Registers the end zone's five component types by name with the shared registry, once however
 * often it is called.
 */
#include "runner/controllers/endgame/RegisterEndZoneComponents.h"

#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/endgame/CameraTransitionController.h"
#include "runner/controllers/endgame/CollectableCoinController.h"
#include "runner/controllers/endgame/EndGameBlockController.h"
#include "runner/controllers/endgame/EndGameTrigger.h"
#include "runner/views/endgame/ConveyerBeltView.h"

namespace Brisa::Runner {

void RegisterEndZoneComponents() {
    Platform::ComponentRegistry& components = Platform::ComponentRegistry::Instance();
    // The block controller's name stands for the whole group: once it is registered, the other
    // four are skipped too. A component added below gets no check of its own.
    if (components.IsRegistered("EndGameBlockController"))
        return;
    components.Register<EndGameBlockController>("EndGameBlockController");
    components.Register<EndGameTrigger>("EndGameTrigger");
    components.Register<CollectableCoinController>("CollectableCoinController");
    components.Register<CameraTransitionController>("CameraTransitionController");
    components.Register<ConveyerBeltView>("ConveyerBeltView");
}

}  // namespace Brisa::Runner
