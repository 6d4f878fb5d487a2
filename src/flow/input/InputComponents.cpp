/*
 * Fills the component registry with the four input components; the strings used here also stand in
 * the ComponentType constants of the class headers, so a renamed component needs both changed.
 */
#include "flow/input/InputComponents.h"

#include "flow/input/FloatingJoystick.h"
#include "flow/input/InputController.h"
#include "flow/input/Joystick.h"
#include "flow/input/RaycastCatcher.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

void RegisterInputComponents() {
    Platform::ComponentRegistry& registry = Platform::ComponentRegistry::Instance();
    registry.Register<InputController>("InputController");
    registry.Register<RaycastCatcher>("RaycastCatcher");
    registry.Register<Joystick>("Joystick");
    registry.Register<FloatingJoystick>("FloatingJoystick");
}

}  // namespace Brisa::Game
