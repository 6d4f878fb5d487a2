#pragma once
// The transform of a UI object: a rectangle laid out inside its parent's rectangle.
//
// Layout, in the parent's local units:
//   - the anchors (anchorMin, anchorMax, each 0..1 of the parent's rectangle) mark a
//     reference area in the parent; equal anchors are a point, different ones stretch;
//   - the size is the anchor area's size plus sizeDelta;
//   - the pivot (0..1 of the object's own rectangle) is the point that sits at
//     anchoredPosition from the anchor reference point (the anchor area lerped by the
//     pivot), and the point scaling and rotation turn around.
// A parent that is not a RectTransform (or no parent) counts as a zero-size rectangle
// at its origin.
//
// The object's Transform carries the result: localPosition is the pivot relative to the
// parent's pivot, so Position(), localScale and tweens on them behave as for any other
// object. In a root canvas one world unit is one screen pixel (see Canvas), so
// GetTransform().Position() of a UI object is its pivot on screen.
//
// Changing anchors, pivot, sizeDelta or offsets keeps the anchoredPosition of this
// object and of every RectTransform below it, so children follow a parent that resizes.
// Setting localPosition directly (or reparenting, which keeps the world pose) moves the
// object, and anchoredPosition reads the new place.
//
// Hit testing maps a screen point into the rectangle's local space through the full
// transform, so scale and rotation count.

#include <vector>

#include "platform/core/Transform.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Rect.h"

namespace Platform {

class Canvas;

enum class RectAxis { Horizontal, Vertical };

class RectTransform : public Transform {
public:
    RectTransform() = default;

    const Vector2& AnchorMin() const { return _anchorMin; }
    const Vector2& AnchorMax() const { return _anchorMax; }
    const Vector2& Pivot() const { return _pivot; }
    const Vector2& SizeDelta() const { return _sizeDelta; }
    Vector2 AnchoredPosition() const;
    void SetAnchorMin(const Vector2& anchor);
    void SetAnchorMax(const Vector2& anchor);
    void SetAnchors(const Vector2& min, const Vector2& max);
    void SetPivot(const Vector2& pivot);
    void SetSizeDelta(const Vector2& sizeDelta);
    void SetAnchoredPosition(const Vector2& position);

    // The lower-left corner relative to the anchor area's lower-left corner, and the
    // upper-right corner relative to its upper-right: the usual way to inset a stretched
    // rectangle. Setting one keeps the other edge in place.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(const Vector2& offset);
    void SetOffsetMax(const Vector2& offset);

    // Makes the rectangle `size` long along `axis` with the anchors as they are (only
    // sizeDelta changes).
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // The rectangle in its own local space: the pivot is the origin.
    Rect GetRect() const;
    // The four corners in world space (screen pixels inside a root canvas): lower-left,
    // upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // The smallest screen rectangle holding the corners, in pixels, origin bottom-left.
    Rect GetScreenRect() const;
    // The same in the root canvas's reference units, origin at the canvas's lower-left;
    // equal to the screen rectangle when there is no canvas above.
    Rect GetCanvasRect() const;

    // The screen point in this rectangle's local space (pivot at the origin).
    Vector2 ScreenPointToLocalPoint(const Vector2& screenPoint) const;
    bool ContainsScreenPoint(const Vector2& screenPoint) const;

    // The canvas this object is drawn by (its own or the nearest above), and the
    // top-most one above that; null when there is none.
    Canvas* GetCanvas() const;
    Canvas* RootCanvas() const;

    // Editor fields: "anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition".
    // The position is applied last, so it is relative to the anchors given with it.
    void Reflect(FieldVisitor& visitor) override;

private:
    friend class Canvas;

    struct KeptPosition {
        RectTransform* rect;
        Vector2 anchoredPosition;
    };

    // Runs `change` on the layout fields while this rectangle and everything below it
    // keep their anchored positions.
    template <typename Change>
    void ChangeLayout(Change&& change);
    // All four layout fields at once, as one layout change.
    void SetLayout(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& pivot,
                   const Vector2& sizeDelta);
    void CollectAnchoredPositions(std::vector<KeptPosition>& out);
    void PlaceAt(const Vector2& anchoredPosition);
    // The anchor reference point relative to the parent's pivot.
    Vector2 AnchorReferencePoint() const;
    Rect ParentRect() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
};

inline const Platform::ComponentType<RectTransform> kRectTransformComponentType{"RectTransform"};

}  // namespace Platform
