/*
 * Ties type names to the C++ classes that they stand for, so that objects can be made from a name.
 */
#include "assembly/pieces/RegisterPieceComponents.h"

#include "assembly/pieces/CarPiece.h"
#include "assembly/pieces/CarPieceActivationController.h"
#include "assembly/pieces/CarPieceSO.h"
#include "assembly/pieces/ConveyorBeltController.h"
#include "assembly/pieces/PodiumView.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/DataAssetRegistry.h"

namespace Brisa::Game {

void RegisterPieceComponents() {
    Platform::ComponentRegistry& components = Platform::ComponentRegistry::Instance();
    components.Register<CarPiece>("CarPiece");
    components.Register<CarPieceActivationController>("CarPieceActivationController");
    components.Register<ConveyorBeltController>("ConveyorBeltController");
    components.Register<PodiumView>("PodiumView");
    // CarPieceSO derives from DataAsset, not from Behaviour, so it goes into a registry of its
    // own. The string is the "type" value that asset files use, so changing it breaks existing
    // assets.
    Platform::DataAssetRegistry::Instance().Register<CarPieceSO>("CarPieceSO");
}

}  // namespace Brisa::Game
