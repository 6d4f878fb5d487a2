#pragma once
// RectMask2D: a rectangular window on the UI. Graphics on its object and below it are
// drawn only inside its rectangle and are hit by the pointer only there; the part of a
// graphic outside the window is cut away, as if the window were a hole in a wall.
//
// The window is the screen rectangle of the mask's RectTransform (the bounds of its
// corners, so a rotated mask clips to its upright bounds). Masks below masks clip to the
// overlap of all of them. A graphic with maskable off ignores every mask above it (a
// highlighted row may grow over the window's edges that way). A disabled mask, or one on
// a plain Transform, clips nothing.
//
// No editor fields: adding the component is what makes the window.

#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Rect.h"

namespace Platform {

class RectMask2D : public Behaviour {
public:
    // The window in screen pixels, origin bottom-left; false when the mask clips nothing
    // (disabled, or not on a RectTransform).
    bool TryGetClipRect(Rect& clip) const;
};

inline const Platform::ComponentType<RectMask2D> kRectMask2DComponentType{"RectMask2D"};

// The overlap of two rectangles; empty (zero size) when they do not meet.
Rect IntersectRects(const Rect& a, const Rect& b);

}  // namespace Platform
