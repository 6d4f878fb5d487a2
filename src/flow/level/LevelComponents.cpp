/*
 * Enters four component types in the one shared registry, each under a string equal to its class
 * name; scene data refers to those strings, so renaming a class must leave them unchanged.
 */
#include "flow/level/LevelComponents.h"

#include "flow/level/GameDebugOptions.h"
#include "flow/level/LevelBehaviour.h"
#include "flow/level/LevelController.h"
#include "flow/level/LoadingPanel.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

void RegisterLevelComponents() {
    Platform::ComponentRegistry& registry = Platform::ComponentRegistry::Instance();
    registry.Register<LevelController>("LevelController");
    registry.Register<LevelBehaviour>("LevelBehaviour");
    registry.Register<LoadingPanel>("LoadingPanel");
    registry.Register<GameDebugOptions>("GameDebugOptions");
}

}  // namespace Brisa::Game
