#pragma once
// Cutting UI triangles to a mask's window (see platform/ui/RectMask2D.h): pure CPU work,
// so clipped shapes batch with the rest of the UI and can be checked without a GPU.

#include <vector>

#include "platform/sdl/UiGeometry.h"
#include "platform/ui/Rect.h"

namespace Platform::Sdl {

// The parts of `triangles` (three vertices each, screen pixels) inside `window`, again as
// whole triangles. Texture coordinates and colours are interpolated along the cut edges,
// so a clipped sprite or label keeps its picture where it still shows. Triangles wholly
// inside come out unchanged; nothing comes out for those wholly outside.
std::vector<UiVertex> ClipTriangles(const std::vector<UiVertex>& triangles, const Rect& window);

}  // namespace Platform::Sdl
