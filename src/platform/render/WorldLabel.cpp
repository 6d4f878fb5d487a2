/*
 * Estimates a text label's world box from its length and line height, and reflects its fields.
 */
#include "platform/render/WorldLabel.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"

namespace Platform {
namespace {
constexpr float kGlyphAspect = 0.6f;
}

Bounds WorldLabel::GetBounds() const {
    Vector3 scale = GetTransform().LossyScale();
    // Four characters at size 1 give 0.6 * 1 * 4 = 2.4 before scaling; empty text gives zero
    // width.
    float width = kGlyphAspect * _size * static_cast<float>(_text.size());
    return {GetTransform().Position(), Vector3(width * scale.x, _size * scale.y, 0)};
}

void WorldLabel::Reflect(FieldVisitor& visitor) {
    Renderer::Reflect(visitor);
    Field(visitor, "text", _text);
    Field(visitor, "size", _size);
    Field(visitor, "color", _color);
    Field(visitor, "faceCamera", _faceCamera);
}

}  // namespace Platform
