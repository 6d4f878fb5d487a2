/*
 * Binds text names to the merge and garage component types in one registry, and to their data
 * asset type in another.
 */
#include "assembly/merge/RegisterMergeComponents.h"

#include "assembly/merge/GaragePanel.h"
#include "assembly/merge/MergeAnimator.h"
#include "assembly/merge/MergeController.h"
#include "assembly/merge/MergeTableGrid.h"
#include "assembly/merge/MergeTableGridsController.h"
#include "assembly/merge/MergeTableItemBase.h"
#include "assembly/merge/MergeTableItemModels.h"
#include "assembly/merge/MergeTableItemSO.h"
#include "assembly/merge/MergeTableItemSpawner.h"
#include "assembly/merge/MergeTableItemUI.h"
#include "assembly/merge/MergeTableSave.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/DataAssetRegistry.h"

namespace Brisa::Game {

// The function lives in Brisa::Game, so the using-directive is what lets the Brisa::Merge classes
// be named without a prefix.
void RegisterMergeComponents() {
    using namespace Merge;
    Platform::ComponentRegistry& components = Platform::ComponentRegistry::Instance();
    // Each text equals its class name. MergeTableItemUI and MergeTableSave repeat theirs in a
    // ComponentType constant in their headers, so a rename has to change both places.
    components.Register<MergeTableItemBase>("MergeTableItemBase");
    components.Register<MergeTableGrid>("MergeTableGrid");
    components.Register<MergeTableGridsController>("MergeTableGridsController");
    components.Register<MergeController>("MergeController");
    components.Register<MergeAnimator>("MergeAnimator");
    components.Register<MergeTableItemUI>("MergeTableItemUI");
    components.Register<MergeTableItemModels>("MergeTableItemModels");
    components.Register<MergeTableItemSpawner>("MergeTableItemSpawner");
    components.Register<MergeTableSave>("MergeTableSave");
    components.Register<GaragePanel>("GaragePanel");
    components.Register<GarageButton>("GarageButton");
    components.Register<MergeTableTouch>("MergeTableTouch");
    // This type goes to the asset registry because it is data that components refer to, such as
    // the level chain MergeTableSave walks.
    Platform::DataAssetRegistry::Instance().Register<MergeTableItemSO>("MergeTableItemSO");
}

}  // namespace Brisa::Game
