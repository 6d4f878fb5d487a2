#pragma once
// What the input blocker and the dimming background share: one full-screen image shown at
// an alpha (at once, or over 0.4 s of real time) and hidden again, driven through static
// lists of its class that reach every live instance. While its image is enabled it takes
// every pointer that reaches it, whatever its alpha.
//
//   Enable(alpha, play, onComplete)  image on; `play` fades its alpha to `alpha` and then
//                                    runs onComplete, otherwise the alpha is set at once
//                                    (and onComplete is not run).
//   Disable(play, onComplete)        `play` fades to 0, then the image goes off and
//                                    onComplete runs; otherwise both at once (no callback).
//   Dispose                          fades stopped, image off at once, alpha 0.

#include <functional>

#include "framework/utils/Event.h"
#include "framework/utils/Subscription.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace Brisa::Tutorial::ScreenDimmer {

inline constexpr float FadeSeconds = 0.4f;

// The lists of one screen class.
struct Lists {
    TillerUtils::Event<float, bool, std::function<void()>> enable;
    TillerUtils::Event<bool, std::function<void()>> disable;
    TillerUtils::Event<> dispose;
};

// One live instance's observers on its class's lists. `onDispose` runs after a dispose has
// hidden the image. Reset (or destruction) leaves the lists.
class Listener {
public:
    void Listen(Lists& lists, Platform::Image* image, std::function<void()> onDispose = {});
    void Reset();

private:
    Platform::Ref<Platform::Image> _image;
    std::function<void()> _onDispose;
    TillerUtils::Subscription _enable;
    TillerUtils::Subscription _disable;
    TillerUtils::Subscription _dispose;
};

}  // namespace Brisa::Tutorial::ScreenDimmer
