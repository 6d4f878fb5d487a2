#pragma once
// ConveyerBeltView: a moving-belt decoration. Every frame the main texture offset of the
// belt renderer's own material (Renderer::GetMaterial(), so other renderers sharing the
// material stay still) moves by −`_conveyorBeltSpeed` × frame time (scaled) along v; u
// stays as it is.
//
// Configuration error: without a renderer an error line names the object on its first
// frame, and the belt stands still.
//
// Editor fields: "_conveyorBeltMeshRenderer" (a renderer; its object or a child of it),
// "_conveyorBeltSpeed" (1, texture units per second).

#include "platform/core/Component.h"
#include "platform/render/Renderer.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Runner {

class ConveyerBeltView : public Platform::Behaviour {
public:
    void Start() override;
    void Update() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    Platform::Ref<Platform::Renderer> _conveyorBeltMeshRenderer;
    float _conveyorBeltSpeed = 1.0f;
};

inline const Platform::ComponentType<ConveyerBeltView> kConveyerBeltViewComponentType{
    "ConveyerBeltView"};

}  // namespace Brisa::Runner
