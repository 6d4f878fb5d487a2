#pragma once
// Registers the level components with the ComponentRegistry under their class names, so
// scene files and level templates can name them: "LevelController" ("_levelList",
// "_dragLevelList"), "LevelBehaviour" ("subLevels"), "LoadingPanel", "GameDebugOptions"
// ("TargetLevelNo", "coinAmount"). Call once at start-up, before the game scene loads;
// calling again is harmless.

namespace Brisa::Game {

void RegisterLevelComponents();

}  // namespace Brisa::Game
