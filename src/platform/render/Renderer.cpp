/*
 * Resolves which material a renderer uses, its own copy before the shared one, and supplies
 * default bounds and the common reflected fields.
 */
#include "platform/render/Renderer.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"

namespace Platform {

Material* Renderer::SharedMaterial() const {
    return _ownMaterial ? _ownMaterial.get() : _sharedMaterial.Get();
}

void Renderer::SetSharedMaterial(Material* material) {
    _sharedMaterial = material;
    // Otherwise the old copy would still win in SharedMaterial. References obtained earlier from
    // GetMaterial become invalid here.
    _ownMaterial.reset();
}

Material& Renderer::GetMaterial() {
    if (!_ownMaterial) {
        Material* shared = _sharedMaterial.Get();
        _ownMaterial = shared ? shared->Clone() : std::make_unique<Material>();
    }
    return *_ownMaterial;
}

Bounds Renderer::GetBounds() const {
    return {GetTransform().Position(), Vector3(0)};
}

void Renderer::Reflect(FieldVisitor& visitor) {
    Field(visitor, "material", _sharedMaterial);
    Field(visitor, "castShadows", _castShadows);
}

}  // namespace Platform
