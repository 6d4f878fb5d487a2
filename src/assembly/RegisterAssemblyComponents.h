#pragma once
// Registers the assembly components that data files name ("LeveledItemBase", "Car",
// "Weapon", "DragCar", "ItemHolders") and the data asset "DragCarSO". Safe to call more
// than once.

namespace Brisa::Game {

void RegisterAssemblyComponents();

}  // namespace Brisa::Game
