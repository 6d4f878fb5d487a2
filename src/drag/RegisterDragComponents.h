#pragma once
// Registers the drag race's components by their names in data. Safe to call twice.

namespace Brisa::Game {

void RegisterDragComponents();

}  // namespace Brisa::Game
