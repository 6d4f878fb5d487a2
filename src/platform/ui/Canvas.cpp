#include "platform/ui/Canvas.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace Platform {

// ---- Canvas ----------------------------------------------------------------------

Canvas* Canvas::ParentCanvas() const {
    Transform* above = transform().parent();
    return above ? above->GetComponentInParent<Canvas>() : nullptr;
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas() == nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* top = this;
    while (Canvas* above = top->ParentCanvas())
        top = above;
    return *top;
}

int Canvas::EffectiveSortingOrder() const {
    const Canvas* at = this;
    while (!at->_overrideSorting) {
        const Canvas* above = at->ParentCanvas();
        if (!above)
            break;
        at = above;
    }
    return at->_sortingOrder;
}

float Canvas::scaleFactor() const {
    return Screen::UiScaleFactor();
}

RectTransform* Canvas::rectTransform() const {
    return ComponentCast<RectTransform>(&transform());
}

void Canvas::SyncWithScreen() {
    RectTransform* rect = rectTransform();
    if (!rect || !isRootCanvas())
        return;
    float scale = Screen::UiScaleFactor();
    Vector2 screen = Screen::size();
    Vector2 size = screen / scale;
    Vector3 centre(screen.x * 0.5f, screen.y * 0.5f, rect->localPosition().z);
    Vector3 scales(scale, scale, scale);
    rect->SetLayout(Vector2(0.0f), Vector2(0.0f), Vector2(0.5f), size);
    if (rect->localPosition() != centre)
        rect->SetLocalPosition(centre);
    if (rect->localScale() != scales)
        rect->SetLocalScale(scales);
}

void Canvas::OnEnable() {
    if (!rectTransform()) {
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
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        bool stop = false;
        for (const auto& component : at->gameObject().components()) {
            const CanvasGroup* group = ComponentCast<CanvasGroup>(component.get());
            if (!group || !group->enabled())
                continue;
            state.alpha *= group->_alpha;
            state.interactable = state.interactable && group->_interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->_blocksRaycasts;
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
    _alpha = Mathf::Clamp01(_alpha);
}

}  // namespace Platform
