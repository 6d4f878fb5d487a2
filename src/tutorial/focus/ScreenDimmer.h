#pragma once
// The fades that the input blocker and the dimming background share: one full-screen
// image shown at an alpha (at once, or over 0.4 s of real time) and hidden again. While
// its image is enabled it takes every pointer that reaches it, whatever its alpha.

#include <functional>

#include "platform/ui/Graphic.h"

namespace Brisa::Tutorial::ScreenDimmer {

inline constexpr float FadeSeconds = 0.4f;

// Enables the image; `play` fades its alpha to `alpha` and then runs `onComplete`,
// otherwise the alpha is set at once and `onComplete` is not run.
void Enable(Platform::Image& image, float alpha, bool play, std::function<void()> onComplete);
// `play` fades to 0, then disables the image and runs `onComplete`; otherwise both at once
// (without the callback).
void Disable(Platform::Image& image, bool play, std::function<void()> onComplete);
// Stops any fade and hides the image at once.
void HideNow(Platform::Image& image);

}  // namespace Brisa::Tutorial::ScreenDimmer
