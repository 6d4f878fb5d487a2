#include "tutorial/focus/BackgroundBlacken.h"

#include <utility>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "tutorial/focus/ScreenDimmer.h"

namespace Brisa::Tutorial {

void BackgroundBlacken::Enable(float alphaValue, bool play, std::function<void()> onComplete) {
    _enable.Invoke(alphaValue, play, std::move(onComplete));
}

void BackgroundBlacken::Disable(bool play, std::function<void()> onComplete) {
    _disable.Invoke(play, std::move(onComplete));
}

void BackgroundBlacken::SetSortOrder(int order) {
    _setSortOrder.Invoke(order);
}

void BackgroundBlacken::Dispose() {
    _dispose.Invoke();
}

void BackgroundBlacken::OnPointerClick(Platform::PointerEventData&) {
    Clicked.Invoke();
}

void BackgroundBlacken::OnPointerDown(Platform::PointerEventData&) {}

void BackgroundBlacken::Awake() {
    if (!_canvas)
        _canvas = GetComponent<Platform::Canvas>();
    if (!_image)
        _image = GetComponent<Platform::Image>();
    _defaultSortOrder = _canvas ? _canvas->sortingOrder() : 0;
    _onEnable =
        Subscription::To(_enable, [this](float alpha, bool play, std::function<void()> onComplete) {
            if (_image)
                ScreenDimmer::Enable(*_image, alpha, play, std::move(onComplete));
        });
    _onDisable = Subscription::To(_disable, [this](bool play, std::function<void()> onComplete) {
        if (_image)
            ScreenDimmer::Disable(*_image, play, std::move(onComplete));
    });
    _onSetSortOrder = Subscription::To(_setSortOrder, [this](int order) {
        if (_canvas)
            _canvas->SetSortingOrder(order);
    });
    _onDispose = Subscription::To(_dispose, [this] {
        if (_image)
            ScreenDimmer::HideNow(*_image);
        if (_canvas)
            _canvas->SetSortingOrder(_defaultSortOrder);
    });
}

void BackgroundBlacken::OnDestroy() {
    _onEnable.Reset();
    _onDisable.Reset();
    _onDispose.Reset();
    _onSetSortOrder.Reset();
}

void BackgroundBlacken::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_canvas", _canvas);
    Platform::Field(visitor, "_image", _image);
}

}  // namespace Brisa::Tutorial
