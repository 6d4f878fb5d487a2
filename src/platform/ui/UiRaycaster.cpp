#include "platform/ui/UiRaycaster.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace Platform {
namespace {

// One canvas's share of the draw list: the graphics it draws itself, in hierarchy order.
struct SortingGroup {
    Canvas* canvas;
    int order;
    int sequence;  // the order in which groups were met, for equal sorting orders
    std::vector<Graphic*> graphics;
};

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
            for (Graphic* graphic : group.graphics)
                list.push_back({graphic, group.canvas, group.order});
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
                AddGroup(*canvas);
            }
            return;
        }
        for (Transform* child : at.children())
            FindRootCanvases(*child);
    }

    void AddGroup(Canvas& canvas) {
        int index = static_cast<int>(_groups.size());
        _groups.push_back({&canvas, canvas.sortingOrder(), index, {}});
        Visit(canvas.transform(), index, true);
    }

    void Visit(Transform& at, int group, bool groupRoot) {
        GameObject& object = at.gameObject();
        if (!object.activeInHierarchy())
            return;
        if (Canvas* nested = groupRoot ? nullptr : object.GetComponent<Canvas>()) {
            if (!nested->enabled())
                return;
            if (nested->overrideSorting()) {
                AddGroup(*nested);
                return;
            }
        }
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->enabled())
                _groups[group].graphics.push_back(graphic);
        }
        for (Transform* child : at.children())
            Visit(*child, group, false);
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
        if (!CanvasGroup::Resolve(graphic.gameObject()).blocksRaycasts)
            continue;
        hits.push_back({Ref<GameObject>(graphic.gameObject()), Ref<Graphic>(graphic),
                        drawn[depth].sortingOrder, depth, screenPoint});
    }
    return hits;
}

}  // namespace Platform
