/*
 * Loads the clip only if it exists; a null result ends the call before SoundController is touched.
 */
#include "drag/DragSound.h"

#include "flow/SoundController.h"
#include "platform/audio/AudioClips.h"

namespace Brisa::Game {

void PlayDragSound(std::string_view clipPath) {
    if (Platform::AudioClip* clip = Platform::AudioClips::LoadIfPresent(clipPath))
        SoundController::Instance()->PlayAudio(clip, 1.0f, false);
}

}  // namespace Brisa::Game
