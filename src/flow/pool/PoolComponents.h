#pragma once
// Registers the pool's components with the ComponentRegistry under their class names, so
// scene files can name them: "ObjectPool" (editor field "pools": a list of
// {"tag": "Coin", "template": {"template": "Pooled/Coin"}, "size": 20}) and
// "PooledObject" (the marker the pool puts on its copies; no editor fields). Call once at
// start-up, before the game scene loads; calling again is harmless.

namespace Brisa::Game {

void RegisterPoolComponents();

}  // namespace Brisa::Game
