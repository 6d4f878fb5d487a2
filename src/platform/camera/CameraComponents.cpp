/*
 * Gives the shared component registry the three camera classes, each under the type name by which
 * data files refer to it.
 */
#include "platform/camera/CameraComponents.h"

#include "platform/camera/Camera.h"
#include "platform/camera/CameraRig.h"
#include "platform/resources/ComponentRegistry.h"

namespace Platform {

void RegisterCameraComponents() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<Camera>("Camera");
    registry.Register<VirtualCamera>("VirtualCamera");
    registry.Register<CameraBrain>("CameraBrain");
}

}  // namespace Platform
