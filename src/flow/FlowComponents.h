#pragma once
// Registers the game-flow components that scene files name with the ComponentRegistry,
// under their class names: "GameController", "SoundController". Call once at start-up,
// before the game scene loads; calling again is harmless.
//
// Neither has editor fields. The sound controller's first audio source is an ordinary
// "AudioSource" component on the same object (its clip, if any, named by path there);
// the clips of the game's sounds belong to the components that play them.

namespace Brisa::Game {

void RegisterFlowComponents();

}  // namespace Brisa::Game
