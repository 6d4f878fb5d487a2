/*
 * Supplies a mask's screen rectangle and the overlap of two rectangles, for clipping.
 */
#include "platform/ui/RectMask2D.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace Platform {

bool RectMask2D::TryGetClipRect(Rect& clip) const {
    auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
    // On false, clip is left as the caller had it.
    if (!Enabled() || !rect)
        return false;
    clip = rect->GetScreenRect();
    return true;
}

Rect IntersectRects(const Rect& a, const Rect& b) {
    const Vector2 low(std::max(a.XMin(), b.XMin()), std::max(a.YMin(), b.YMin()));
    const Vector2 high(std::min(a.XMax(), b.XMax()), std::min(a.YMax(), b.YMax()));
    // Spans 0..10 and 20..30 give low 20, high 10; without this the width would be -10.
    if (high.x <= low.x || high.y <= low.y)
        return Rect{low.x, low.y, 0, 0};
    return Rect::MinMax(low, high);
}

}  // namespace Platform
