#pragma once
// Sound hooks of car assembly. A component keeps the path of its clip as an editor field
// ("Sounds/Merge"); an empty path is no sound at all, so a hook stays silent until content
// gives it a clip. A path that names no file is a content error: AudioClips logs it once.

#include <string>

namespace Brisa::Game {

// Plays the clip at `clipPath` once at volume 1 through the SoundController; nothing for "".
void PlayAssemblySound(const std::string& clipPath);

}  // namespace Brisa::Game
