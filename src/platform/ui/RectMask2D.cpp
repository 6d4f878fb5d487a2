#include "platform/ui/RectMask2D.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace Platform {

bool RectMask2D::TryGetClipRect(Rect& clip) const {
    auto* rect = dynamic_cast<const RectTransform*>(&transform());
    if (!enabled() || !rect)
        return false;
    clip = rect->GetScreenRect();
    return true;
}

Rect IntersectRects(const Rect& a, const Rect& b) {
    const Vector2 low(std::max(a.xMin(), b.xMin()), std::max(a.yMin(), b.yMin()));
    const Vector2 high(std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax()));
    if (high.x <= low.x || high.y <= low.y)
        return Rect{low.x, low.y, 0, 0};
    return Rect::MinMax(low, high);
}

}  // namespace Platform
