#include "progression/LookAtCamUIView.h"

#include "platform/camera/Camera.h"
#include "platform/core/Transform.h"

namespace Brisa::Game {

void LookAtCamUIView::LateUpdate() {
    const Platform::Camera* camera = Platform::Camera::main();
    if (!camera)
        return;
    const Platform::Transform& view = camera->transform();
    transform().LookAt(transform().position() + view.forward(), view.up());
}

}  // namespace Brisa::Game
