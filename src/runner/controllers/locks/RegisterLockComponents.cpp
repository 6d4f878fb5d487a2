/*
 * Makes the four gate lock component types available to the shared component registry by name,
 * once, however often the function is called.
 */
#include "runner/controllers/locks/RegisterLockComponents.h"

#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/locks/GateLockWithDamageChangeAmount.h"
#include "runner/controllers/locks/GateLockWithSetChangeAmount.h"
#include "runner/views/locks/GateLockView.h"
#include "runner/views/locks/WorldSliderBar.h"

namespace Brisa::Runner {

void RegisterLockComponents() {
    Platform::ComponentRegistry& components = Platform::ComponentRegistry::Instance();
    // The four names go in together, so finding this one is taken to mean that the others are
    // present too.
    if (components.IsRegistered("GateLockView"))
        return;
    components.Register<GateLockWithDamageChangeAmount>("GateLockWithDamageChangeAmount");
    components.Register<GateLockWithSetChangeAmount>("GateLockWithSetChangeAmount");
    components.Register<GateLockView>("GateLockView");
    components.Register<WorldSliderBar>("WorldSliderBar");
}

}  // namespace Brisa::Runner
