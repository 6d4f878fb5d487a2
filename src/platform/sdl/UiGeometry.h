#pragma once
// The triangles the UI is drawn with: pure CPU work, so the shapes can be checked
// without a GPU.
//
// A UI element is a quad on screen given by its four corners in pixels (origin
// bottom-left): lower-left, upper-left, upper-right, lower-right, as
// RectTransform::GetWorldCorners gives them, so rotated and scaled rectangles come out
// right. Places inside it are written in "unit" coordinates, 0..1 across the quad from
// its lower-left corner. Texture coordinates follow images as they are stored, top row
// first: v = 0 is the top of the picture.

#include <vector>

#include "platform/math/Math.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"

namespace Platform::Sdl {

struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

struct UiQuad {
    Vector2 corners[4];  // lower-left, upper-left, upper-right, lower-right

    // The screen point at a unit position (bilinear across the corners; may extrapolate).
    Vector2 At(const Vector2& unit) const;
    // Side lengths in pixels.
    float Width() const;
    float Height() const;
};

// How much of an image shows; the default shows all of it.
struct ImageFill {
    bool filled = false;
    Image::FillMethod method = Image::FillMethod::Horizontal;
    int origin = 0;  // read by the method, as Image's origin enumerations say
    float amount = 1.0f;
    bool clockwise = true;
};

// The fill settings of an image (unfilled unless its type is Filled).
ImageFill FillOf(const Image& image);

// Two triangles covering `region` (unit coordinates) of the quad, with the texture
// stretched over the region.
void AppendRegion(std::vector<UiVertex>& out, const UiQuad& quad, const Rect& region,
                  const Color& color);

// An image drawn over `region` of the quad, cut by its fill: horizontal and vertical
// fills keep `amount` of the region from the origin edge; a radial fill sweeps `amount`
// of a full turn around the centre from the origin radius (clockwise or not). Nothing is
// added for an amount of 0.
void AppendImage(std::vector<UiVertex>& out, const UiQuad& quad, const Rect& region,
                 const ImageFill& fill, const Color& color);

// Where content of `contentSize` pixels sits inside a rectangle of `boxSize` pixels
// under `alignment`, in unit coordinates of the box; content larger than the box
// overflows evenly around the aligned edge or centre.
Rect AlignInBox(const Vector2& boxSize, const Vector2& contentSize, TextAnchor alignment);

// The centred part of the box an image of `aspect` (width / height) fills without being
// stretched, in unit coordinates.
Rect PreserveAspect(const Vector2& boxSize, float aspect);

}  // namespace Platform::Sdl
