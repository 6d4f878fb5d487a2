#include "platform/ui/Ui.h"

#include <memory>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraRig.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"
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
    auto& rect = static_cast<RectTransform&>(object.transform());
    rect.SetAnchoredPosition(Vector2(0.0f));
    return object;
}

Canvas& Ui::CreateCanvas(std::string name, int sortingOrder) {
    GameObject& object = CreateObject(std::move(name));
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

void RegisterUiComponents() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<RectTransform>("RectTransform");
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
    registry.Register<Slider>("Slider");
    registry.Register<RectMask2D>("RectMask2D");
    registry.Register<Camera>("Camera");
    registry.Register<VirtualCamera>("VirtualCamera");
    registry.Register<CameraBrain>("CameraBrain");
}

}  // namespace Platform
