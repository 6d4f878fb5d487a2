#include "flow/level/LevelComponents.h"

#include "flow/level/GameDebugOptions.h"
#include "flow/level/LevelBehaviour.h"
#include "flow/level/LevelController.h"
#include "flow/level/LoadingPanel.h"
#include "flow/level/placeholder/PlaceholderGameOverPanel.h"
#include "flow/level/placeholder/PlaceholderHudPanel.h"
#include "flow/level/placeholder/PlaceholderUpgradePopup.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

void RegisterLevelComponents() {
    Platform::ComponentRegistry& registry = Platform::ComponentRegistry::Instance();
    registry.Register<LevelController>("LevelController");
    registry.Register<LevelBehaviour>("LevelBehaviour");
    registry.Register<LoadingPanel>("LoadingPanel");
    registry.Register<GameDebugOptions>("GameDebugOptions");
    registry.Register<PlaceholderHudPanel>("PlaceholderHudPanel");
    registry.Register<PlaceholderUpgradePopup>("PlaceholderUpgradePopup");
    registry.Register<PlaceholderGameOverPanel>("PlaceholderGameOverPanel");
}

}  // namespace Brisa::Game
