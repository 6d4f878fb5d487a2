#pragma once
// Registers, under their type names, the leaderboard and settings components and data
// assets the data files may name. Safe to call more than once.

namespace Brisa::Game {

void RegisterMetaComponents();

}  // namespace Brisa::Game
