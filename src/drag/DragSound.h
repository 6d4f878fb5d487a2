#pragma once
// The drag race's sound effects: a clip path (relative to the clip root, for example
// "Sounds/ShiftPerfect.wav") played once at full volume through the SoundController.
// An empty path, or a path with no file behind it, plays nothing and says nothing: the
// clips are content that may not be there yet. The sound setting decides in the
// SoundController as for every sound.

#include <string_view>

namespace Brisa::Game {

void PlayDragSound(std::string_view clipPath);

}  // namespace Brisa::Game
