#pragma once
// Registers the input components with the ComponentRegistry under their class names, so
// scene files can name them: "InputController" (editor fields "_raycastCatcher",
// "_multiTouchEnabled", "floatingJoystick"), "RaycastCatcher" (none), "Joystick" and
// "FloatingJoystick" (both "handleRange", "deadZone", "background", "handle"). Call once at
// start-up, before the game scene loads; calling again is harmless.
//
// Wiring the floating joystick to level starts is separate: see
// FloatingJoystick::ListenForLevelStarts.

namespace Brisa::Game {

void RegisterInputComponents();

}  // namespace Brisa::Game
