/*
 * Pairs two component classes with their scene-file names by handing each class to the shared
 * registry as a template argument.
 */
#include "flow/FlowComponents.h"

#include "flow/GameController.h"
#include "flow/SoundController.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

void RegisterFlowComponents() {
    Platform::ComponentRegistry& registry = Platform::ComponentRegistry::Instance();
    registry.Register<GameController>("GameController");
    registry.Register<SoundController>("SoundController");
}

}  // namespace Brisa::Game
