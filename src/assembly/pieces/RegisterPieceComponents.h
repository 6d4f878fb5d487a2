#pragma once
// Registers the car piece components ("CarPiece", "CarPieceActivationController",
// "ConveyorBeltController", "PodiumView") and the data asset "CarPieceSO". Safe to call
// more than once.

namespace Brisa::Game {

void RegisterPieceComponents();

}  // namespace Brisa::Game
