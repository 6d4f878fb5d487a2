#pragma once
// The UI's draw order, and what lies under a screen point.
//
// CollectDrawList lists every graphic that is drawn, bottom first: enabled graphics on
// active objects under enabled canvases, sorted as Canvas.h describes. Root canvases are
// fitted to the screen first (Canvas::SyncWithScreen), so the rectangles are current.
// The renderer draws that list; RaycastAll walks it from the top.

#include <vector>

#include "platform/math/Math.h"
#include "platform/ui/PointerEvents.h"

namespace Platform {

class Canvas;
class Graphic;
class Scene;

struct DrawnGraphic {
    Graphic* graphic;
    // The canvas whose sorting it follows (a root canvas or one that overrides sorting).
    Canvas* canvas;
    int sortingOrder;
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
