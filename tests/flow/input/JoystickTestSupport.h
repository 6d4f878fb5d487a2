#pragma once
// A floating joystick over the whole screen on a canvas of its own, as the joystick tests
// and the walker tests use it: a transparent full-screen area that takes the touches, a
// 200 x 200 background and an 80 x 80 handle inside it.

#include "flow/input/FloatingJoystick.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Ui.h"

namespace TestSupport {

struct ScreenJoystick {
    Brisa::Game::FloatingJoystick* joystick = nullptr;
    Platform::RectTransform* background = nullptr;
    Platform::RectTransform* handle = nullptr;
};

inline Platform::RectTransform* MakeJoystickRect(const char* name, Platform::Transform& parent,
                                                 float size) {
    Platform::GameObject& object = Platform::Ui::CreateObject(name, &parent);
    object.AddComponent<Platform::Image>();
    auto* rect = static_cast<Platform::RectTransform*>(&object.GetTransform());
    rect->SetSizeDelta(Platform::Vector2(size));
    return rect;
}

inline ScreenJoystick MakeScreenJoystick() {
    Platform::Canvas& canvas = Platform::Ui::CreateCanvas();
    Platform::GameObject& area = Platform::Ui::CreateObject("Joystick", &canvas.GetTransform());
    auto& areaRect = static_cast<Platform::RectTransform&>(area.GetTransform());
    areaRect.SetAnchors(Platform::Vector2(0.0f), Platform::Vector2(1.0f));
    areaRect.SetSizeDelta(Platform::Vector2(0.0f));
    area.AddComponent<Platform::Image>().SetColor({1, 1, 1, 0});
    ScreenJoystick made;
    made.background = MakeJoystickRect("Background", area.GetTransform(), 200);
    made.handle = MakeJoystickRect("Handle", *made.background, 80);
    made.joystick = &area.AddComponent<Brisa::Game::FloatingJoystick>();
    made.joystick->SetBackground(made.background);
    made.joystick->SetHandle(made.handle);
    return made;
}

}  // namespace TestSupport
