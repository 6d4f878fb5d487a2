#include "tutorial/focus/InputBlocker.h"

#include <utility>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "tutorial/focus/ScreenDimmer.h"

namespace Brisa::Tutorial {

void InputBlocker::Enable(float alphaValue, bool play, std::function<void()> onComplete) {
    _enable.Invoke(alphaValue, play, std::move(onComplete));
}

void InputBlocker::Disable(bool play, std::function<void()> onComplete) {
    _disable.Invoke(play, std::move(onComplete));
}

void InputBlocker::Dispose() {
    _dispose.Invoke();
}

int InputBlocker::InputEnabledOrder() {
    const Platform::Canvas* canvas = _canvas.Get();
    return (canvas ? canvas->sortingOrder() : 0) + LiftAboveBlocker;
}

void InputBlocker::Awake() {
    if (!_image)
        _image = GetComponent<Platform::Image>();
    if (auto* canvas = GetComponentInParent<Platform::Canvas>())
        _canvas = canvas;
    _onEnable =
        Subscription::To(_enable, [this](float alpha, bool play, std::function<void()> onComplete) {
            if (_image)
                ScreenDimmer::Enable(*_image, alpha, play, std::move(onComplete));
        });
    _onDisable = Subscription::To(_disable, [this](bool play, std::function<void()> onComplete) {
        if (_image)
            ScreenDimmer::Disable(*_image, play, std::move(onComplete));
    });
    _onDispose = Subscription::To(_dispose, [this] {
        if (_image)
            ScreenDimmer::HideNow(*_image);
    });
}

void InputBlocker::OnDestroy() {
    _onEnable.Reset();
    _onDisable.Reset();
    _onDispose.Reset();
}

void InputBlocker::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_image", _image);
}

}  // namespace Brisa::Tutorial
