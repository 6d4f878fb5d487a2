#pragma once
// The display the game draws on, and how UI layouts scale to it.
//
// Sizes are in pixels; screen positions have the origin at the bottom-left, y up. The
// backend sets the size at start-up and whenever the window changes; tests set it by
// hand. Until then the screen is a 720x1280 portrait phone.
//
// UI layouts are authored for a reference resolution (1080x1920 by default). Root
// canvases scale by a factor that blends the width and height ratios of the screen to
// that resolution: 0 matches the width, 1 the height, and values between blend the two
// logarithmically (so a screen twice as wide and half as tall scales by 1 at 0.5).
//
// The values are process-wide, like the display itself: a test that changes them puts
// them back with ResetToDefaults.

#include "platform/math/Math.h"

namespace Platform {

class Screen {
public:
    static constexpr int kDefaultWidth = 720;
    static constexpr int kDefaultHeight = 1280;
    static constexpr Vector2 kDefaultReferenceResolution{1080.0f, 1920.0f};
    static constexpr float kDefaultMatchWidthOrHeight = 0.5f;

    static int Width();
    static int Height();
    static Vector2 size();
    // Sizes below one pixel are refused with an error and leave the screen as it was.
    static void SetSize(int width, int height);

    static Vector2 ReferenceResolution();
    // Components below one pixel are refused with an error.
    static void SetReferenceResolution(const Vector2& resolution);
    static float MatchWidthOrHeight();
    // Clamped to 0..1.
    static void SetMatchWidthOrHeight(float match);

    // Screen pixels per reference pixel for a root canvas.
    static float UiScaleFactor();

    static void ResetToDefaults();
};

}  // namespace Platform
