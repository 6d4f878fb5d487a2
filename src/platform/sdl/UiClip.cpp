#include "platform/sdl/UiClip.h"

namespace Platform::Sdl {
namespace {

using Polygon = std::vector<UiVertex>;

UiVertex Lerp(const UiVertex& a, const UiVertex& b, float t) {
    return {
        a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
        Color{a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
              a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t}};
}

// One edge of the window: points with side(p) >= 0 are kept.
struct Edge {
    int axis;    // 0: x, 1: y
    float at;    // the edge's coordinate on that axis
    float sign;  // +1 keeps what lies above `at`, -1 what lies below
    float Side(const UiVertex& v) const { return (v.position[axis] - at) * sign; }
};

// Sutherland–Hodgman: the polygon's part on the kept side of one edge.
Polygon ClipAgainst(const Polygon& polygon, const Edge& edge) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const UiVertex& current = polygon[i];
        const UiVertex& next = polygon[(i + 1) % polygon.size()];
        const float currentSide = edge.Side(current), nextSide = edge.Side(next);
        if (currentSide >= 0)
            kept.push_back(current);
        if ((currentSide >= 0) != (nextSide >= 0))
            kept.push_back(Lerp(current, next, currentSide / (currentSide - nextSide)));
    }
    return kept;
}

bool Inside(const UiVertex& v, const Rect& window) {
    return v.position.x >= window.XMin() && v.position.x <= window.XMax() &&
           v.position.y >= window.YMin() && v.position.y <= window.YMax();
}

}  // namespace

std::vector<UiVertex> ClipTriangles(const std::vector<UiVertex>& triangles, const Rect& window) {
    const Edge edges[4] = {{0, window.XMin(), 1},
                           {0, window.XMax(), -1},
                           {1, window.YMin(), 1},
                           {1, window.YMax(), -1}};
    std::vector<UiVertex> out;
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        const UiVertex* corner = &triangles[first];
        if (Inside(corner[0], window) && Inside(corner[1], window) && Inside(corner[2], window)) {
            out.insert(out.end(), corner, corner + 3);
            continue;
        }
        Polygon polygon{corner[0], corner[1], corner[2]};
        for (const Edge& edge : edges) {
            polygon = ClipAgainst(polygon, edge);
            if (polygon.size() < 3)
                break;
        }
        // The cut of a convex polygon stays convex: a fan from its first corner covers it.
        for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
            out.insert(out.end(), {polygon[0], polygon[i], polygon[i + 1]});
    }
    return out;
}

}  // namespace Platform::Sdl
