#include "assembly/RegisterAssemblyComponents.h"

#include "assembly/Car.h"
#include "assembly/DragCar.h"
#include "assembly/DragCarSO.h"
#include "assembly/ItemHolders.h"
#include "assembly/LeveledItemBase.h"
#include "assembly/Weapon.h"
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
#include "assembly/pieces/CarPiece.h"
#include "assembly/pieces/CarPieceActivationController.h"
#include "assembly/pieces/CarPieceSO.h"
#include "assembly/pieces/ConveyorBeltController.h"
#include "assembly/pieces/PodiumView.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/DataAssetRegistry.h"

namespace Brisa::Game {
namespace {

void RegisterMergeComponents(Platform::ComponentRegistry& components) {
    using namespace Merge;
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
}

}  // namespace

void RegisterAssemblyComponents() {
    Platform::ComponentRegistry& components = Platform::ComponentRegistry::Instance();
    components.Register<LeveledItemBase>("LeveledItemBase");
    components.Register<Car>("Car");
    components.Register<Weapon>("Weapon");
    components.Register<DragCar>("DragCar");
    components.Register<ItemHolders>("ItemHolders");
    components.Register<CarPiece>("CarPiece");
    components.Register<CarPieceActivationController>("CarPieceActivationController");
    components.Register<ConveyorBeltController>("ConveyorBeltController");
    components.Register<PodiumView>("PodiumView");
    RegisterMergeComponents(components);
    Platform::DataAssetRegistry& assets = Platform::DataAssetRegistry::Instance();
    assets.Register<DragCarSO>("DragCarSO");
    assets.Register<CarPieceSO>("CarPieceSO");
    assets.Register<Merge::MergeTableItemSO>("MergeTableItemSO");
}

}  // namespace Brisa::Game
