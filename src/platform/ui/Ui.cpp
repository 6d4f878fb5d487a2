/*
 * Builds UI objects in code: CreateObject makes a game object on a RectTransform, and CreateCanvas
 * adds a Canvas to such an object.
 */
#include "platform/ui/Ui.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Platform {

GameObject& Ui::CreateObject(std::string name, Transform* parent) {
    GameObject& object =
        GameObject::Create(std::move(name), parent, std::make_unique<RectTransform>());
    // The new transform sits at the parent's origin; place it where its anchors say.
    auto& rect = static_cast<RectTransform&>(object.GetTransform());
    rect.SetAnchoredPosition(Vector2(0.0f));
    return object;
}

Canvas& Ui::CreateCanvas(std::string name, int sortingOrder) {
    // With no parent argument the object lands at the scene root, as a root canvas needs.
    GameObject& object = CreateObject(std::move(name));
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

}  // namespace Platform
