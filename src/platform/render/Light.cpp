/*
 * Hands the light's settings to a visitor by field name; no lighting is computed here.
 */
#include "platform/render/Light.h"

#include "platform/core/FieldVisitor.h"

namespace Platform {

void Light::Reflect(FieldVisitor& visitor) {
    Field(visitor, "type", _type);
    Field(visitor, "color", _color);
    Field(visitor, "intensity", _intensity);
    Field(visitor, "range", _range);
}

}  // namespace Platform
