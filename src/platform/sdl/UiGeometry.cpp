/*
 * Builds the UI's triangles in unit coordinates and converts them to pixels only in
 * AppendTriangle, through UiQuad::At, so a rotated or scaled quad needs no special case.
 * AppendImage picks the shape: the whole region, a linear part of it or a radial fan. AlignInBox
 * and PreserveAspect work out unit rectangles that can serve as that region. Nothing is kept
 * between calls, and the vertex vector is only appended to, so clearing it is the caller's job.
 */
#include "platform/sdl/UiGeometry.h"

#include <algorithm>
#include <cmath>

namespace Platform::Sdl {
namespace {

// Texture coordinates of a unit position: the picture's top row is v = 0.
Vector2 TexCoord(const Vector2& unit) {
    return {unit.x, 1.0f - unit.y};
}

// The texture position is measured against the whole region, not the part being drawn, so a
// partial fill cuts the picture instead of squeezing it. With a region from x = 0.2 to 0.6, a
// vertex at 0.4 gets u = 0.5. The region needs a non-zero width and height, since both are
// divisors.
void AppendTriangle(std::vector<UiVertex>& out, const UiQuad& quad, const Vector2 (&units)[3],
                    const Rect& region, const Color& color) {
    for (const Vector2& unit : units) {
        Vector2 inRegion = (unit - region.min()) / region.size();
        out.push_back({quad.At(unit), TexCoord(inRegion), color});
    }
}

void AppendUnitRect(std::vector<UiVertex>& out, const UiQuad& quad, const Rect& part,
                    const Rect& region, const Color& color) {
    Vector2 a = part.min();
    Vector2 b{part.XMax(), part.YMin()};
    Vector2 c = part.max();
    Vector2 d{part.XMin(), part.YMax()};
    AppendTriangle(out, quad, {a, b, c}, region, color);
    AppendTriangle(out, quad, {a, c, d}, region, color);
}

// The part of the region a horizontal or vertical fill keeps.
Rect LinearFillPart(const Rect& region, const ImageFill& fill) {
    Rect part = region;
    bool horizontal = fill.method == Image::FillMethod::Horizontal;
    bool fromFar = fill.origin == 1;  // Right, or Top
    if (horizontal) {
        // For a region from x = 0.1 to 0.9 and an amount of 0.25, the kept width is 0.2, starting
        // at 0.1 or, from the far edge, at 0.7.
        part.width = region.width * fill.amount;
        if (fromFar)
            part.x = region.XMax() - part.width;
    } else {
        part.height = region.height * fill.amount;
        if (fromFar)
            part.y = region.YMax() - part.height;
    }
    return part;
}

// The point where a ray from the centre of the unit square at `angle` (radians,
// counter-clockwise from +x) leaves the square.
Vector2 SquareEdgePoint(float angle) {
    Vector2 direction{std::cos(angle), std::sin(angle)};
    // Stretches the direction until its larger component is half a side. That component is at
    // least about 0.707, so the division is sound; at 45 degrees the result is the corner (1, 1).
    float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return Vector2(0.5f) + direction * reach;
}

void AppendRadialFill(std::vector<UiVertex>& out, const UiQuad& quad, const Rect& region,
                      const ImageFill& fill, const Color& color) {
    // Origins Bottom, Right, Top, Left: the start radius points that way.
    static constexpr float kStartDegrees[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    float start = kStartDegrees[std::clamp(fill.origin, 0, 3)];
    float sweep = 360.0f * fill.amount * (fill.clockwise ? -1.0f : 1.0f);
    // The square's corners must be fan points too, so that every triangle's outer edge
    // lies along one side of the square and the fan covers it exactly.
    std::vector<float> angles{start};
    float step = fill.clockwise ? -90.0f : 90.0f;
    // Corners lie at 45 + 90k degrees; this finds the first one past the start in the sweep's
    // direction. From -90 that is -45 counter-clockwise and -135 clockwise.
    float firstCorner = std::floor((start - 45.0f) / 90.0f) + (fill.clockwise ? 0.0f : 1.0f);
    // The strict comparison leaves out a corner the sweep ends on, because the end angle is added
    // afterwards anyway. Half a turn clockwise from -90 gives -90, -135, -225, -270, so three
    // triangles.
    for (float corner = firstCorner * 90.0f + 45.0f; std::abs(corner - start) < std::abs(sweep);
         corner += step)
        angles.push_back(corner);
    angles.push_back(start + sweep);

    auto toRegion = [&](const Vector2& unit) { return region.min() + unit * region.size(); };
    Vector2 centre = toRegion(Vector2(0.5f));
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        Vector2 from = toRegion(SquareEdgePoint(angles[i] * Mathf::Deg2Rad));
        Vector2 to = toRegion(SquareEdgePoint(angles[i + 1] * Mathf::Deg2Rad));
        AppendTriangle(out, quad, {centre, from, to}, region, color);
    }
}

}  // namespace

Vector2 UiQuad::At(const Vector2& unit) const {
    // Corners 0 to 3 run along the bottom edge and 1 to 2 along the top.
    Vector2 bottom = corners[0] + (corners[3] - corners[0]) * unit.x;
    Vector2 top = corners[1] + (corners[2] - corners[1]) * unit.x;
    return bottom + (top - bottom) * unit.y;
}

float UiQuad::Width() const {
    return glm::length(corners[3] - corners[0]);
}

float UiQuad::Height() const {
    return glm::length(corners[1] - corners[0]);
}

ImageFill FillOf(const Image& image) {
    ImageFill fill;
    fill.filled = image.type() == Image::Type::Filled;
    fill.method = image.GetFillMethod();
    fill.origin = image.FillOrigin();
    fill.amount = image.FillAmount();
    fill.clockwise = image.FillClockwise();
    return fill;
}

void AppendRegion(std::vector<UiVertex>& out, const UiQuad& quad, const Rect& region,
                  const Color& color) {
    AppendUnitRect(out, quad, region, region, color);
}

void AppendImage(std::vector<UiVertex>& out, const UiQuad& quad, const Rect& region,
                 const ImageFill& fill, const Color& color) {
    // A full fill takes the plain path, so it costs two triangles even when the method is radial.
    if (!fill.filled || fill.amount >= 1.0f) {
        AppendRegion(out, quad, region, color);
        return;
    }
    if (fill.amount <= 0.0f)
        return;
    if (fill.method == Image::FillMethod::Radial360)
        AppendRadialFill(out, quad, region, fill, color);
    else
        AppendUnitRect(out, quad, LinearFillPart(region, fill), region, color);
}

Rect AlignInBox(const Vector2& boxSize, const Vector2& contentSize, TextAnchor alignment) {
    // Relies on TextAnchor listing its values row by row from the upper left, three to a row.
    int column = static_cast<int>(alignment) % 3;  // left, centre, right
    int row = static_cast<int>(alignment) / 3;     // upper, middle, lower
    // The lower bound avoids dividing by zero for a collapsed box. A 50 x 20 content in a 200 x
    // 100 box, centred both ways, gives size (0.25, 0.2) at (0.375, 0.4).
    Vector2 size = contentSize / glm::max(boxSize, Vector2(1e-6f));
    float x = column * 0.5f * (1.0f - size.x);
    float y = (2 - row) * 0.5f * (1.0f - size.y);
    return {x, y, size.x, size.y};
}

Rect PreserveAspect(const Vector2& boxSize, float aspect) {
    if (boxSize.x <= 0 || boxSize.y <= 0 || aspect <= 0)
        return {0, 0, 1, 1};
    float boxAspect = boxSize.x / boxSize.y;
    if (aspect > boxAspect) {
        // A wider picture than the box keeps full width and loses height; otherwise it is the
        // reverse. A square picture in a 200 x 100 box gets width 0.5 at x = 0.25.
        float height = boxAspect / aspect;
        return {0, (1.0f - height) * 0.5f, 1, height};
    }
    float width = aspect / boxAspect;
    return {(1.0f - width) * 0.5f, 0, width, 1};
}

}  // namespace Platform::Sdl
