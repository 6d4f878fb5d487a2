/*
 * Copies a material and exposes its fields to visitors.
 */
#include "platform/render/Material.h"

#include "platform/core/FieldVisitor.h"

namespace Platform {

// The fields are copied by hand, so a new one must be added here as well as in Reflect, or copies
// fall back to its default.
std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>();
    copy->_color = _color;
    copy->_mainTexture = _mainTexture;
    copy->_mainTextureOffset = _mainTextureOffset;
    copy->_mainTextureScale = _mainTextureScale;
    return copy;
}

void Material::Reflect(FieldVisitor& visitor) {
    Field(visitor, "color", _color);
    Field(visitor, "mainTexture", _mainTexture);
    Field(visitor, "mainTextureOffset", _mainTextureOffset);
    Field(visitor, "mainTextureScale", _mainTextureScale);
}

}  // namespace Platform
