#pragma once
// The UI's draw order, and what lies under a screen point.
//
// CollectDrawList lists every graphic that is drawn, bottom first: enabled graphics on
// active objects under enabled canvases, sorted as Canvas.h describes. Root canvases are
// fitted to the screen first (Canvas::SyncWithScreen), so the rectangles are current.
// The renderer draws that list; RaycastAll walks it from the top. Each entry carries the
// window its RectMask2D masks leave it (see RectMask2D.h): the renderer cuts the graphic
// to it, and a point outside it does not hit the graphic.

#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Rect.h"

namespace Platform {

class Canvas;
class Graphic;
class Scene;

struct DrawnGraphic {
    Graphic* graphic;
    // The canvas whose sorting it follows (a root canvas or one that overrides sorting).
    Canvas* canvas;
    int sortingOrder;
    // Screen pixels the graphic may cover; none when no mask clips it.
    std::optional<Rect> clip;
};

class UiRaycaster {
public:
    static std::vector<DrawnGraphic> CollectDrawList(const Scene& scene);

    // The raycast targets under the point, top first (see Graphic.h for what counts).
    // Pointer events go to the first one only: a target without handlers still blocks
    // what lies below it.
    static std::vector<RaycastResult> RaycastAll(const Scene& scene, const Vector2& screenPoint);
};

}  // namespace Platform
