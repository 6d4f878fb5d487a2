/*
 * Finds the rectangle and canvas a graphic belongs to, tests screen points against that rectangle,
 * and lists the fields of graphics and images for a visitor.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

RectTransform* Graphic::GetRectTransform() const {
    return ComponentCast<RectTransform>(&GetTransform());
}

Canvas* Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

bool Graphic::ContainsScreenPoint(const Vector2& screenPoint) const {
    RectTransform* rect = GetRectTransform();
    // False on an object with a plain Transform, where the cast above gives null.
    return rect && rect->ContainsScreenPoint(screenPoint);
}

void Graphic::Reflect(FieldVisitor& visitor) {
    Field(visitor, "color", _color);
    Field(visitor, "raycastTarget", _raycastTarget);
    Field(visitor, "maskable", _maskable);
}

void Image::Reflect(FieldVisitor& visitor) {
    Graphic::Reflect(visitor);
    Field(visitor, "sprite", _sprite);
    Field(visitor, "type", _type);
    Field(visitor, "fillMethod", _fillMethod);
    Field(visitor, "fillOrigin", _fillOrigin);
    Field(visitor, "fillAmount", _fillAmount);
    Field(visitor, "fillClockwise", _fillClockwise);
    Field(visitor, "preserveAspect", _preserveAspect);
    // The visitor works on the fields directly, bypassing the setters, so their limits are applied
    // again here: an origin of 7 becomes 3, an amount of 1.5 becomes 1.
    _fillOrigin = Mathf::Clamp(_fillOrigin, 0, 3);
    _fillAmount = Mathf::Clamp01(_fillAmount);
}

}  // namespace Platform
