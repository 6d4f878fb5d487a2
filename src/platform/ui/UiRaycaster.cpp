/*
 * Flattens the scene's canvases into one list of graphics, bottom first, and answers point queries
 * by walking it from the end. Collect finds the root canvases and AddGroup opens a group for each;
 * Visit fills that group and calls AddGroup again where a nested canvas overrides sorting. The
 * groups are then ordered and joined. The lists are members reused between calls, so each Collect
 * overwrites what the previous one returned.
 */
#include "platform/ui/UiRaycaster.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"

namespace Platform {
namespace {

// A canvas with another canvas on an object above it draws as part of that one.
bool HasCanvasAbove(const Canvas& canvas) {
    // The walk starts at the parent, so the canvas does not find itself. Disabled canvases above
    // count as well.
    for (const Transform* at = canvas.GetTransform().Parent(); at; at = at->Parent()) {
        if (at->GetGameObject().GetComponent<Canvas>())
            return true;
    }
    return false;
}

// The window left once the enabled masks on `object` have cut `outer`.
std::optional<Rect> ClipBy(const GameObject& object, const std::optional<Rect>& outer) {
    // An empty optional means unclipped, which differs from a rectangle of no area. The first mask
    // therefore sets the window and later ones narrow it: spans 0 to 100 and 50 to 150 leave 50 to
    // 100.
    std::optional<Rect> clip = outer;
    for (const auto& component : object.Components()) {
        auto* mask = ComponentCast<RectMask2D>(component.get());
        Rect window;
        if (mask && mask->TryGetClipRect(window))
            clip = clip ? IntersectRects(*clip, window) : window;
    }
    return clip;
}

}  // namespace

std::vector<DrawnGraphic> UiRaycaster::CollectDrawList(const Scene& scene) {
    UiRaycaster raycaster;
    // Collect returns a reference into the local raycaster; returning by value copies the list
    // before that object is destroyed.
    return raycaster.Collect(scene);
}

std::vector<RaycastResult> UiRaycaster::RaycastAll(const Scene& scene, const Vector2& screenPoint) {
    UiRaycaster raycaster;
    const std::vector<DrawnGraphic>& drawn = raycaster.Collect(scene);
    std::vector<RaycastResult> hits;
    // The index is signed so that the loop can end at -1. Three entries are tested as 2, 1, 0, and
    // an empty list starts at -1 and is skipped.
    for (int depth = static_cast<int>(drawn.size()) - 1; depth >= 0; --depth) {
        Graphic& graphic = *drawn[depth].graphic;
        if (IsHit(drawn[depth], screenPoint))
            hits.push_back({Ref<GameObject>(graphic.GetGameObject()), Ref<Graphic>(graphic),
                            drawn[depth].sortingOrder, depth, screenPoint});
    }
    return hits;
}

RaycastResult UiRaycaster::RaycastTop(const Scene& scene, const Vector2& screenPoint) {
    const std::vector<DrawnGraphic>& drawn = Collect(scene);
    for (int depth = static_cast<int>(drawn.size()) - 1; depth >= 0; --depth) {
        Graphic& graphic = *drawn[depth].graphic;
        if (IsHit(drawn[depth], screenPoint))
            return {Ref<GameObject>(graphic.GetGameObject()), Ref<Graphic>(graphic),
                    drawn[depth].sortingOrder, depth, screenPoint};
    }
    // A default result stands for a miss.
    return {};
}

bool UiRaycaster::IsHit(const DrawnGraphic& drawn, const Vector2& screenPoint) {
    const Graphic& graphic = *drawn.graphic;
    // The group lookup comes last, so it runs only for raycast targets that the point really
    // touches.
    return graphic.RaycastTarget() && graphic.ContainsScreenPoint(screenPoint) &&
           (!drawn.clip || drawn.clip->Contains(screenPoint)) &&
           CanvasGroup::Resolve(graphic.GetGameObject()).blocksRaycasts;
}

const std::vector<DrawnGraphic>& UiRaycaster::Collect(const Scene& scene) {
    // Only the count is reset; the groups stay in place so that their graphics vectors keep their
    // capacity.
    _groupCount = 0;
    // Root canvases in scene order: the first canvas of an active object with none above.
    // A disabled root hides its subtree, nested canvases included. Only these few are
    // ordered, so the rest of the scene may change every frame at no cost here.
    _canvases.clear();
    scene.ForEachComponentOfType<Canvas>([this](Canvas& canvas) {
        if (canvas.GetGameObject().ActiveInHierarchy() &&
            canvas.GetGameObject().GetComponent<Canvas>() == &canvas && !HasCanvasAbove(canvas))
            _canvases.push_back(&canvas);
    });
    std::sort(_canvases.begin(), _canvases.end(),
              [](const Canvas* a, const Canvas* b) { return Scene::IsBefore(*a, *b); });
    for (Canvas* canvas : _canvases) {
        if (canvas->Enabled()) {
            // This precedes the walk because Visit copies clip windows into the list, and they
            // would otherwise be taken before the canvas is fitted.
            canvas->SyncWithScreen();
            AddGroup(*canvas, Clip{});
        }
    }
    // Sequences are distinct, so this order is total and matches a stable sort by order.
    _groupOrder.resize(_groupCount);
    for (std::size_t i = 0; i < _groupCount; ++i)
        _groupOrder[i] = static_cast<std::uint32_t>(i);
    // Indices are sorted instead of the groups, which keeps each group in its slot. Groups 0, 1, 2
    // with orders 0, 5, 0 come out as 0, 2, 1.
    std::sort(_groupOrder.begin(), _groupOrder.end(), [this](std::uint32_t a, std::uint32_t b) {
        const SortingGroup& first = _groups[a];
        const SortingGroup& second = _groups[b];
        return first.order != second.order ? first.order < second.order
                                           : first.sequence < second.sequence;
    });
    _drawn.clear();
    for (std::uint32_t index : _groupOrder) {
        const SortingGroup& group = _groups[index];
        for (const ClippedGraphic& drawn : group.graphics)
            _drawn.push_back({drawn.graphic, group.canvas, group.order, drawn.clip});
    }
    return _drawn;
}

void UiRaycaster::AddGroup(Canvas& canvas, const Clip& clip) {
    const int index = static_cast<int>(_groupCount);
    // A new slot is added only when this collection needs more groups than any before it.
    if (_groupCount == _groups.size())
        _groups.emplace_back();
    SortingGroup& group = _groups[_groupCount++];
    // A reused slot still holds the previous collection's data, so each field is set again and the
    // list emptied.
    group.canvas = &canvas;
    group.order = canvas.SortingOrder();
    group.sequence = index;
    group.graphics.clear();
    // Visit gets the index, not the reference: a nested AddGroup may grow _groups and move its
    // elements, so the reference must not be used after this call. Passing true stops Visit from
    // treating this canvas as nested, which would make an overriding canvas open groups for itself
    // without end.
    Visit(canvas.GetTransform(), index, true, clip);
}

void UiRaycaster::Visit(Transform& at, int group, bool groupRoot, const Clip& outerClip) {
    GameObject& object = at.GetGameObject();
    if (!object.ActiveInHierarchy())
        return;
    if (Canvas* nested = groupRoot ? nullptr : object.GetComponent<Canvas>()) {
        if (!nested->Enabled())
            return;
        // A nested canvas that does not override sorting falls through, and its graphics join the
        // enclosing group.
        if (nested->OverrideSorting()) {
            // The outer clip is passed, not one cut by this object: the new group's own Visit
            // starts at the same object and applies its masks there.
            AddGroup(*nested, outerClip);
            return;
        }
    }
    // Masks on this object clip its own graphics as well as its children's.
    const Clip clip = ClipBy(object, outerClip);
    for (const auto& component : object.Components()) {
        Graphic* graphic = ComponentCast<Graphic>(component.get());
        // A graphic that is not maskable escapes every mask above it, but its children still
        // inherit the clip.
        if (graphic && graphic->Enabled())
            _groups[group].graphics.push_back({graphic, graphic->Maskable() ? clip : Clip{}});
    }
    // Children follow their parent's graphics, so they draw over it, and later siblings draw over
    // earlier ones.
    for (Transform* child : at.Children())
        Visit(*child, group, false, clip);
}

}  // namespace Platform
