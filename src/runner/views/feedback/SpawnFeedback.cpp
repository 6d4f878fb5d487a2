/*
 * Plays a sound and punches the camera on every activation, keeping no subscription or state that
 * disabling would have to undo.
 */
#include "runner/views/feedback/SpawnFeedback.h"

#include "platform/core/FieldVisitor.h"
#include "platform/render/CameraPunch.h"

namespace Brisa::Runner {

void SpawnFeedback::OnEnable() {
    _sound.Play();
    Platform::CameraPunch::Punch(_cameraPunch);
}

void SpawnFeedback::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_sound", _sound);
    Platform::Field(visitor, "_cameraPunch", _cameraPunch);
}

}  // namespace Brisa::Runner
