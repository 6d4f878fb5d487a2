/*
 * Enters the HUD panel class in the component registry under its scene name.
 */
#include "progression/hud/RegisterHudComponents.h"

#include "platform/resources/ComponentRegistry.h"
#include "progression/hud/InGamePanel.h"

namespace Brisa::Game {

void RegisterHudComponents() {
    Platform::ComponentRegistry::Instance().Register<InGamePanel>("InGamePanel");
}

}  // namespace Brisa::Game
