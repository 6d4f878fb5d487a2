#pragma once
// BackgroundBlacken: a full-screen dimming image on a canvas of its own, with a click
// notification, for tutorials that dim the screen and wait for a tap anywhere on it.
//
// Driven like the input blocker, through static operations that reach every live
// instance (nothing happens with none):
//   Enable(alpha, play, onComplete), Disable(play, onComplete)   those of ScreenDimmer.h
//   SetSortOrder(order)   every instance's canvas takes the order
//   Dispose()             fades stopped, off at once, alpha 0, canvas back to the order it
//                         had when the instance was created
// Clicked is raised when the background is clicked; a press on it is taken there too
// (it handles pointer-down without effect), so nothing below it sees the touch.
//
// Editor fields: "_canvas" and "_image" (both default to the ones on the same object).

#include <functional>

#include "framework/utils/Event.h"
#include "framework/utils/Subscription.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "tutorial/focus/ScreenDimmer.h"

namespace Brisa::Tutorial {

class BackgroundBlacken : public Platform::Behaviour,
                          public Platform::IPointerClickHandler,
                          public Platform::IPointerDownHandler {
public:
    static inline TillerUtils::Event<> Clicked;

    static void Enable(float alphaValue, bool play, std::function<void()> onComplete = {});
    static void Disable(bool play, std::function<void()> onComplete = {});
    static void SetSortOrder(int order);
    static void Dispose();

    Platform::Image* Image() const { return _image.Get(); }
    Platform::Canvas* Canvas() const { return _canvas.Get(); }

    void OnPointerClick(Platform::PointerEventData& eventData) override;
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void Awake() override;
    void OnDestroy() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    static inline ScreenDimmer::Lists _lists;
    static inline TillerUtils::Event<int> _setSortOrder;

    Platform::Ref<Platform::Canvas> _canvas;
    Platform::Ref<Platform::Image> _image;
    int _defaultSortOrder = 0;
    ScreenDimmer::Listener _listener;
    TillerUtils::Subscription _onSetSortOrder;
};

inline const Platform::ComponentType<BackgroundBlacken> kBackgroundBlackenComponentType{
    "BackgroundBlacken"};

}  // namespace Brisa::Tutorial
