#pragma once
// Registers the in-game HUD panel ("InGamePanel") so that scene files can name it. Safe to
// call more than once.

namespace Brisa::Game {

void RegisterHudComponents();

}  // namespace Brisa::Game
