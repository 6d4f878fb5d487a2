#pragma once
// Graphic: anything a canvas draws (a coloured rectangle at its RectTransform), and
// Image: a sprite, optionally filled partially for bars and radial timers.
//
// A graphic is a raycast target when it is enabled, on an active object, under an
// enabled canvas, raycastTarget is on and no canvas group above blocks raycasts; its
// colour's alpha does not matter, so a transparent image still catches the pointer.
// Graphics need a RectTransform; one on a plain Transform is never hit.
//
// The renderer draws each graphic with GetColor() multiplied by the canvas groups' alpha
// (and by the tint of a Selectable that targets it). A maskable graphic (the default) is
// cut to the RectMask2D windows above it, for drawing and for the pointer alike.

#include <string>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/math/Math.h"
#include "platform/resources/ComponentRegistry.h"

namespace Platform {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    bool Maskable() const { return _maskable; }
    void SetMaskable(bool maskable) { _maskable = maskable; }

    RectTransform* GetRectTransform() const;
    // The canvas that draws it: the nearest above, its own included.
    Canvas* GetCanvas() const;

    // True when the screen point falls inside the rectangle (regardless of whether the
    // graphic is a raycast target at the moment).
    virtual bool ContainsScreenPoint(const Vector2& screenPoint) const;

    // Editor fields: "color", "raycastTarget", "maskable".
    void Reflect(FieldVisitor& visitor) override;

private:
    Color _color;
    bool _raycastTarget = true;
    bool _maskable = true;
};

class Image : public Graphic {
public:
    // Simple stretches the sprite over the rectangle, Sliced keeps its borders (nine
    // slices), Filled shows only fillAmount of it as the fill method says.
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where a fill starts, stored as a number that reads by the fill method: the edge a
    // horizontal or vertical fill grows from, the radius a radial sweep starts at.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin360 { Bottom, Right, Top, Left };

    // A sprite path as the resources name it; empty draws a plain colour rectangle.
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    Type type() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // One of the Origin enumerations above as a number, clamped to 0..3.
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = Mathf::Clamp(origin, 0, 3); }
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    // Fit the sprite inside the rectangle with its own aspect ratio instead of
    // stretching it.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    // Editor fields: the graphic's, "sprite", "type", "fillMethod", "fillOrigin",
    // "fillAmount", "fillClockwise", "preserveAspect".
    void Reflect(FieldVisitor& visitor) override;

private:
    std::string _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

inline const Platform::ComponentType<Image> kImageComponentType{"Image"};

inline constexpr EnumName kImageTypeNames[] = {{"Simple", Image::Type::Simple},
                                               {"Sliced", Image::Type::Sliced},
                                               {"Filled", Image::Type::Filled}};
constexpr EnumNames EnumFieldNames(Image::Type) {
    return kImageTypeNames;
}

inline constexpr EnumName kImageFillMethodNames[] = {{"Horizontal", Image::FillMethod::Horizontal},
                                                     {"Vertical", Image::FillMethod::Vertical},
                                                     {"Radial360", Image::FillMethod::Radial360}};
constexpr EnumNames EnumFieldNames(Image::FillMethod) {
    return kImageFillMethodNames;
}

}  // namespace Platform
