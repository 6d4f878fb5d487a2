/*
 * Resolves a clip path and plays it once; an empty path or a clip that does not load plays
 * nothing.
 */
#include "assembly/AssemblySound.h"

#include "flow/SoundController.h"
#include "platform/audio/AudioClips.h"

namespace Brisa::Game {

void PlayAssemblySound(const std::string& clipPath) {
    if (clipPath.empty())
        return;
    if (Platform::AudioClip* clip = Platform::AudioClips::Load(clipPath))
        SoundController::Instance()->PlayAudio(clip, 1.0f, false);
}

}  // namespace Brisa::Game
