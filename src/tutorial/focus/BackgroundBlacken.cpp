/*
 * Turns static calls into events that each live instance answers on its own image and canvas.
 * Awake hooks the instance to the class's lists and OnDestroy unhooks it, so a call reaches only
 * instances between those two steps. The fading is left to ScreenDimmer; what is added here is the
 * canvas order and the click event.
 */
#include "tutorial/focus/BackgroundBlacken.h"

#include <utility>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"

namespace Brisa::Tutorial {

void BackgroundBlacken::Enable(float alphaValue, bool play, std::function<void()> onComplete) {
    _lists.enable.Invoke(alphaValue, play, std::move(onComplete));
}

void BackgroundBlacken::Disable(bool play, std::function<void()> onComplete) {
    _lists.disable.Invoke(play, std::move(onComplete));
}

void BackgroundBlacken::SetSortOrder(int order) {
    _setSortOrder.Invoke(order);
}

void BackgroundBlacken::Dispose() {
    _lists.dispose.Invoke();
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
    // Read before the subscription below can change the order, so that a dispose brings back the
    // order found at Awake; 0 is kept when there is no canvas.
    _defaultSortOrder = _canvas ? _canvas->SortingOrder() : 0;
    _listener.Listen(_lists, _image.Get(), [this] {
        if (_canvas)
            _canvas->SetSortingOrder(_defaultSortOrder);
    });
    _onSetSortOrder = TillerUtils::Subscription::To(_setSortOrder, [this](int order) {
        if (_canvas)
            _canvas->SetSortingOrder(order);
    });
}

void BackgroundBlacken::OnDestroy() {
    _listener.Reset();
    _onSetSortOrder.Reset();
}

void BackgroundBlacken::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_canvas", _canvas);
    Platform::Field(visitor, "_image", _image);
}

}  // namespace Brisa::Tutorial
