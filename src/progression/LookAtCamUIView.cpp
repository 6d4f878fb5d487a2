/*
 * Aims the object along the main camera's forward instead of at the camera's position, so several
 * such labels stay parallel.
 */
#include "progression/LookAtCamUIView.h"

#include "platform/camera/Camera.h"
#include "platform/core/Transform.h"

namespace Brisa::Game {

void LookAtCamUIView::LateUpdate() {
    const Platform::Camera* camera = Platform::Camera::main();
    if (!camera)
        return;
    const Platform::Transform& view = camera->GetTransform();
    GetTransform().LookAt(GetTransform().Position() + view.Forward(), view.Up());
}

}  // namespace Brisa::Game
