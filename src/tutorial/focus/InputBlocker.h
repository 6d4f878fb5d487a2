#pragma once
// InputBlocker: a full-screen image on a canvas of its own that dims the screen and takes
// every touch that reaches it, so that only the elements lifted above it (see
// SortingOrderUtility) stay usable.
//
// It is driven through static operations that reach every live blocker, so callers never
// hold one; with none alive they do nothing. Enable, Disable and Dispose are those of
// ScreenDimmer.h.
// InputEnabledOrder is the order given to lifted elements: 10 above the canvas of the
// blocker created last (10 when there is none).
//
// Each blocker joins the three lists when it is created and leaves them when destroyed.
// Editor fields: "_image" (defaults to the Image on the same object).

#include <functional>

#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "tutorial/focus/ScreenDimmer.h"

namespace Brisa::Tutorial {

class InputBlocker : public Platform::Behaviour {
public:
    static constexpr int LiftAboveBlocker = 10;

    static void Enable(float alphaValue, bool play, std::function<void()> onComplete = {});
    static void Disable(bool play, std::function<void()> onComplete = {});
    static void Dispose();
    static int InputEnabledOrder();

    Platform::Image* Image() const { return _image.Get(); }

    void Awake() override;
    void OnDestroy() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    static inline ScreenDimmer::Lists _lists;
    static inline Platform::Ref<Platform::Canvas> _canvas;

    Platform::Ref<Platform::Image> _image;
    ScreenDimmer::Listener _listener;
};

inline const Platform::ComponentType<InputBlocker> kInputBlockerComponentType{"InputBlocker"};

}  // namespace Brisa::Tutorial
