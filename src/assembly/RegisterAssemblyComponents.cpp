/*
 * Enters the assembly classes in the platform's component and data asset registries, each under
 * its class name.
 */
#include "assembly/RegisterAssemblyComponents.h"

#include "assembly/Car.h"
#include "assembly/DragCar.h"
#include "assembly/DragCarSO.h"
#include "assembly/ItemHolders.h"
#include "assembly/LeveledItemBase.h"
#include "assembly/Weapon.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/DataAssetRegistry.h"

namespace Brisa::Game {

void RegisterAssemblyComponents() {
    Platform::ComponentRegistry& components = Platform::ComponentRegistry::Instance();
    // These strings repeat the names given to the ComponentType constants in the headers, so a
    // rename has to change both as well as the data.
    components.Register<LeveledItemBase>("LeveledItemBase");
    components.Register<Car>("Car");
    components.Register<Weapon>("Weapon");
    components.Register<DragCar>("DragCar");
    components.Register<ItemHolders>("ItemHolders");
    Platform::DataAssetRegistry& assets = Platform::DataAssetRegistry::Instance();
    assets.Register<DragCarSO>("DragCarSO");
}

}  // namespace Brisa::Game
