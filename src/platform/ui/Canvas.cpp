/*
 * Places a canvas among its nested canvases by climbing parent transforms, which settles its root
 * and its sorting order, and fits a root canvas to the screen. It also combines the canvas groups
 * that affect an object into one state.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace Platform {

// ---- Canvas ----------------------------------------------------------------------

Canvas* Canvas::ParentCanvas() const {
    // Starting at the parent keeps the search from finding this canvas itself.
    Transform* above = GetTransform().Parent();
    return above ? above->GetComponentInParent<Canvas>() : nullptr;
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas() == nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* top = this;
    while (Canvas* above = top->ParentCanvas())
        top = above;
    return *top;
}

int Canvas::EffectiveSortingOrder() const {
    const Canvas* at = this;
    // Climbs to the nearest canvas that overrides sorting, or else the root: under a root of order
    // 5, a child of order 9 yields 5, or 9 if it overrides.
    while (!at->_overrideSorting) {
        const Canvas* above = at->ParentCanvas();
        if (!above)
            break;
        at = above;
    }
    return at->_sortingOrder;
}

float Canvas::ScaleFactor() const {
    return Screen::UiScaleFactor();
}

RectTransform* Canvas::GetRectTransform() const {
    return ComponentCast<RectTransform>(&GetTransform());
}

void Canvas::SyncWithScreen() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !IsRootCanvas())
        return;
    float scale = Screen::UiScaleFactor();
    Vector2 screen = Screen::size();
    // The size is in unscaled units: a 1920 x 1080 screen at scale 2 gives 960 x 540, which the
    // scale set below stretches back over the screen.
    Vector2 size = screen / scale;
    Vector3 centre(screen.x * 0.5f, screen.y * 0.5f, rect->LocalPosition().z);
    Vector3 scales(scale, scale, scale);
    rect->SetLayout(Vector2(0.0f), Vector2(0.0f), Vector2(0.5f), size);
    if (rect->LocalPosition() != centre)
        rect->SetLocalPosition(centre);
    if (rect->LocalScale() != scales)
        rect->SetLocalScale(scales);
}

void Canvas::OnEnable() {
    if (!GetRectTransform()) {
        Debug::LogError("Canvas on '" + name() +
                        "' needs a RectTransform: create the object with Ui::CreateCanvas or "
                        "Ui::CreateObject.");
        return;
    }
    SyncWithScreen();
}

void Canvas::Reflect(FieldVisitor& visitor) {
    Field(visitor, "sortingOrder", _sortingOrder);
    Field(visitor, "overrideSorting", _overrideSorting);
}

// ---- CanvasGroup -----------------------------------------------------------------

CanvasGroupState CanvasGroup::Resolve(const GameObject& object) {
    CanvasGroupState state;
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        bool stop = false;
        for (const auto& component : at->GetGameObject().Components()) {
            const CanvasGroup* group = ComponentCast<CanvasGroup>(component.get());
            // A disabled group has no effect, and its ignoreParentGroups does not count either.
            if (!group || !group->Enabled())
                continue;
            // Alphas multiply, so 0.5 inside 0.5 gives 0.25, while one group that turns a flag off
            // turns it off for the result.
            state.alpha *= group->_alpha;
            state.interactable = state.interactable && group->_interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->_blocksRaycasts;
            // Only noted here, so that the remaining groups on the same object still apply before
            // the climb ends.
            stop = stop || group->_ignoreParentGroups;
        }
        if (stop)
            break;
    }
    return state;
}

void CanvasGroup::Reflect(FieldVisitor& visitor) {
    Field(visitor, "alpha", _alpha);
    Field(visitor, "interactable", _interactable);
    Field(visitor, "blocksRaycasts", _blocksRaycasts);
    Field(visitor, "ignoreParentGroups", _ignoreParentGroups);
    // Clamped after the visit, since the visitor may have written a new value.
    _alpha = Mathf::Clamp01(_alpha);
}

}  // namespace Platform
