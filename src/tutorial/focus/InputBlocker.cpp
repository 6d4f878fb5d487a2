/*
 * Passes static calls on to every blocker between its Awake and OnDestroy, each of which fades its
 * own image through ScreenDimmer, while one canvas reference common to the class supplies the
 * order for lifted elements.
 */
#include "tutorial/focus/InputBlocker.h"

#include <utility>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"

namespace Brisa::Tutorial {

void InputBlocker::Enable(float alphaValue, bool play, std::function<void()> onComplete) {
    _lists.enable.Invoke(alphaValue, play, std::move(onComplete));
}

void InputBlocker::Disable(bool play, std::function<void()> onComplete) {
    _lists.disable.Invoke(play, std::move(onComplete));
}

void InputBlocker::Dispose() {
    _lists.dispose.Invoke();
}

int InputBlocker::InputEnabledOrder() {
    const Platform::Canvas* canvas = _canvas.Get();
    // A blocker canvas at order 100 gives 110.
    return (canvas ? canvas->SortingOrder() : 0) + LiftAboveBlocker;
}

void InputBlocker::Awake() {
    if (!_image)
        _image = GetComponent<Platform::Image>();
    // A blocker that finds no canvas leaves the reference set by an earlier one in place.
    if (auto* canvas = GetComponentInParent<Platform::Canvas>())
        _canvas = canvas;
    _listener.Listen(_lists, _image.Get());
}

void InputBlocker::OnDestroy() {
    _listener.Reset();
}

void InputBlocker::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_image", _image);
}

}  // namespace Brisa::Tutorial
