#pragma once
// The UI's draw order, and what lies under a screen point.
//
// CollectDrawList lists every graphic that is drawn, bottom first: enabled graphics on
// active objects under enabled canvases, sorted as Canvas.h describes. Root canvases are
// fitted to the screen first (Canvas::SyncWithScreen), so the rectangles are current.
// The renderer draws that list; RaycastAll walks it from the top. Each entry carries the
// window its RectMask2D masks leave it (see RectMask2D.h): the renderer cuts the graphic
// to it, and a point outside it does not hit the graphic.
//
// A UiRaycaster object keeps its lists between calls: once they have grown to the UI's
// size, collecting the draw list and finding the top target allocate nothing. The event
// system keeps one. The static forms build a fresh list each call.
//
// Cost of one collection: finding the canvases through the scene's type index (one table
// test per component class present, plus the canvases), then one walk of each canvas's
// subtree. The 3D world outside the canvases is never walked.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Rect.h"

namespace Platform {

class Canvas;
class Graphic;
class Scene;
class Transform;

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

    // The draw list, built into this raycaster's own storage; valid until the next call.
    const std::vector<DrawnGraphic>& Collect(const Scene& scene);
    // The first of RaycastAll's results (invalid when nothing is hit).
    RaycastResult RaycastTop(const Scene& scene, const Vector2& screenPoint);

private:
    using Clip = std::optional<Rect>;
    struct ClippedGraphic {
        Graphic* graphic;
        Clip clip;
    };
    // One canvas's share of the draw list: the graphics it draws itself, in hierarchy order.
    struct SortingGroup {
        Canvas* canvas;
        int order;
        int sequence;  // the order in which groups were met, for equal sorting orders
        std::vector<ClippedGraphic> graphics;
    };

    // A nested canvas that sorts on its own still sits inside the masks above it.
    void AddGroup(Canvas& canvas, const Clip& clip);
    void Visit(Transform& at, int group, bool groupRoot, const Clip& outerClip);
    static bool IsHit(const DrawnGraphic& drawn, const Vector2& screenPoint);

    std::vector<Canvas*> _canvases;
    std::vector<SortingGroup> _groups;  // the first _groupCount are in use
    std::size_t _groupCount = 0;
    std::vector<std::uint32_t> _groupOrder;
    std::vector<DrawnGraphic> _drawn;
};

}  // namespace Platform
