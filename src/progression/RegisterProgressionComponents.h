#pragma once
// Registers the progression components (currency display, upgrades, experience, game over
// panel) with the component registry so that scene files can name them.

namespace Brisa::Game {

void RegisterProgressionComponents();

}  // namespace Brisa::Game
