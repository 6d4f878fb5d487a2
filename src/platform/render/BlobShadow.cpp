/*
 * Derives a ground shadow from the object's transform. GetPatch works it out afresh on each call
 * and GetBounds boxes that same patch, so a moved object needs no update call.
 */
#include "platform/render/BlobShadow.h"

#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"

namespace Platform {

BlobShadow::Patch BlobShadow::GetPatch() const {
    const Transform& self = GetTransform();
    Vector3 position = self.Position();
    Vector3 scale = self.LossyScale();
    // The heading alone: the forward axis flattened onto the ground.
    Vector3 forward = self.Forward();
    forward.y = 0;
    // An object facing straight up or down leaves almost no length to normalize, so +z stands in.
    forward = Mathf::SqrMagnitude(forward) > 1e-6f ? Mathf::Normalized(forward) : Vector3(0, 0, 1);
    Vector3 across(forward.z, 0, -forward.x);
    float height = position.y - _groundHeight;
    // With a fade height of 4, an object 1 unit up keeps 0.75 of its opacity; one below the ground
    // counts as height 0.
    float fade = _fadeHeight > 0 ? Mathf::Clamp01(1.0f - std::max(height, 0.0f) / _fadeHeight) : 1;
    return {Vector3(position.x, _groundHeight, position.z),
            across * (_size.x * 0.5f * std::abs(scale.x)),
            forward * (_size.y * 0.5f * std::abs(scale.z)), _opacity * fade};
}

Bounds BlobShadow::GetBounds() const {
    Patch lying = GetPatch();
    Vector3 extent = glm::abs(lying.halfAcross) + glm::abs(lying.halfAlong);
    return {lying.centre, extent * 2.0f};
}

void BlobShadow::Reflect(FieldVisitor& visitor) {
    Renderer::Reflect(visitor);
    Field(visitor, "size", _size);
    Field(visitor, "opacity", _opacity);
    Field(visitor, "groundHeight", _groundHeight);
    Field(visitor, "fadeHeight", _fadeHeight);
}

}  // namespace Platform
