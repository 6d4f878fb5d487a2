#include "platform/ui/UiRaycaster.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"

namespace Platform {
namespace {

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

// The window left once the masks on `object` have cut `outer`.
Clip ClipBy(const GameObject& object, const Clip& outer) {
    Clip clip = outer;
    for (RectMask2D* mask : object.GetComponents<RectMask2D>()) {
        Rect window;
        if (mask->TryGetClipRect(window))
            clip = clip ? IntersectRects(*clip, window) : window;
    }
    return clip;
}

class DrawListBuilder {
public:
    void AddRoots(const std::vector<Transform*>& roots) {
        for (Transform* root : roots)
            FindRootCanvases(*root);
    }

    std::vector<DrawnGraphic> Finish() {
        std::stable_sort(_groups.begin(), _groups.end(), [](const auto& a, const auto& b) {
            return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
        });
        std::vector<DrawnGraphic> list;
        for (const SortingGroup& group : _groups) {
            for (const ClippedGraphic& drawn : group.graphics)
                list.push_back({drawn.graphic, group.canvas, group.order, drawn.clip});
        }
        return list;
    }

private:
    void FindRootCanvases(Transform& at) {
        GameObject& object = at.gameObject();
        if (!object.activeInHierarchy())
            return;
        if (Canvas* canvas = object.GetComponent<Canvas>()) {
            if (canvas->enabled()) {
                canvas->SyncWithScreen();
                AddGroup(*canvas, Clip{});
            }
            return;
        }
        for (Transform* child : at.children())
            FindRootCanvases(*child);
    }

    // A nested canvas that sorts on its own still sits inside the masks above it.
    void AddGroup(Canvas& canvas, const Clip& clip) {
        int index = static_cast<int>(_groups.size());
        _groups.push_back({&canvas, canvas.sortingOrder(), index, {}});
        Visit(canvas.transform(), index, true, clip);
    }

    void Visit(Transform& at, int group, bool groupRoot, const Clip& outerClip) {
        GameObject& object = at.gameObject();
        if (!object.activeInHierarchy())
            return;
        if (Canvas* nested = groupRoot ? nullptr : object.GetComponent<Canvas>()) {
            if (!nested->enabled())
                return;
            if (nested->overrideSorting()) {
                AddGroup(*nested, outerClip);
                return;
            }
        }
        const Clip clip = ClipBy(object, outerClip);
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->enabled())
                _groups[group].graphics.push_back({graphic, graphic->maskable() ? clip : Clip{}});
        }
        for (Transform* child : at.children())
            Visit(*child, group, false, clip);
    }

    std::vector<SortingGroup> _groups;
};

}  // namespace

std::vector<DrawnGraphic> UiRaycaster::CollectDrawList(const Scene& scene) {
    DrawListBuilder builder;
    builder.AddRoots(scene.roots());
    return builder.Finish();
}

std::vector<RaycastResult> UiRaycaster::RaycastAll(const Scene& scene, const Vector2& screenPoint) {
    std::vector<DrawnGraphic> drawn = CollectDrawList(scene);
    std::vector<RaycastResult> hits;
    for (int depth = static_cast<int>(drawn.size()) - 1; depth >= 0; --depth) {
        Graphic& graphic = *drawn[depth].graphic;
        if (!graphic.raycastTarget() || !graphic.ContainsScreenPoint(screenPoint))
            continue;
        if (drawn[depth].clip && !drawn[depth].clip->Contains(screenPoint))
            continue;
        if (!CanvasGroup::Resolve(graphic.gameObject()).blocksRaycasts)
            continue;
        hits.push_back({Ref<GameObject>(graphic.gameObject()), Ref<Graphic>(graphic),
                        drawn[depth].sortingOrder, depth, screenPoint});
    }
    return hits;
}

}  // namespace Platform
