/*
 * Scrolls a belt's texture by shifting its material's offset every frame; a missing renderer is
 * logged at the start and then skipped.
 */
#include "runner/views/endgame/ConveyerBeltView.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace Brisa::Runner {

void ConveyerBeltView::Start() {
    if (!_conveyorBeltMeshRenderer)
        Platform::Debug::LogError("ConveyerBeltView: " + name() +
                                  " has no _conveyorBeltMeshRenderer");
}

void ConveyerBeltView::Update() {
    if (!_conveyorBeltMeshRenderer)
        return;
    Platform::Material& material = _conveyorBeltMeshRenderer->GetMaterial();
    Platform::Vector2 offset = material.MainTextureOffset();
    // Frame time makes the speed a rate per second: at speed 2, a frame of 0.1 s lowers y by 0.2.
    offset.y -= _conveyorBeltSpeed * Platform::Time::DeltaTime();
    material.SetMainTextureOffset(offset);
}

void ConveyerBeltView::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_conveyorBeltMeshRenderer", _conveyorBeltMeshRenderer);
    Platform::Field(visitor, "_conveyorBeltSpeed", _conveyorBeltSpeed);
}

}  // namespace Brisa::Runner
