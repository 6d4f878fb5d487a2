/*
 * Keeps the process-wide screen size and UI scaling settings in one lazily built state object, and
 * derives the canvas scale from them on each call. The setters for sizes refuse bad input before
 * storing anything, which lets UiScaleFactor divide and take logarithms without checks of its own.
 */
#include "platform/ui/Screen.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace Platform {
namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    Vector2 referenceResolution = Screen::kDefaultReferenceResolution;
    float match = Screen::kDefaultMatchWidthOrHeight;
};

// Built on the first call, so static initialisers in other files can already use it.
ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::Width() {
    return State().width;
}

int Screen::Height() {
    return State().height;
}

Vector2 Screen::size() {
    return {static_cast<float>(State().width), static_cast<float>(State().height)};
}

void Screen::SetSize(int width, int height) {
    // Both sides are checked before either is stored, so a refused call never leaves half a size
    // behind.
    if (width < 1 || height < 1) {
        Debug::LogError("Screen::SetSize(" + std::to_string(width) + ", " + std::to_string(height) +
                        "): a screen is at least 1x1 pixels.");
        return;
    }
    State().width = width;
    State().height = height;
}

Vector2 Screen::ReferenceResolution() {
    return State().referenceResolution;
}

void Screen::SetReferenceResolution(const Vector2& resolution) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(resolution.x >= 1.0f && resolution.y >= 1.0f)) {
        Debug::LogError("Screen::SetReferenceResolution: each side must be at least 1 pixel.");
        return;
    }
    State().referenceResolution = resolution;
}

float Screen::MatchWidthOrHeight() {
    return State().match;
}

void Screen::SetMatchWidthOrHeight(float match) {
    State().match = Mathf::Clamp01(match);
}

float Screen::UiScaleFactor() {
    const ScreenState& state = State();
    // Blending in log space keeps the factor symmetric: halving one ratio and doubling
    // the other cancels out at a match of 0.5.
    float logWidth = std::log2(state.width / state.referenceResolution.x);
    float logHeight = std::log2(state.height / state.referenceResolution.y);
    // The match is clamped when set, so the unclamped blend stays between the two ratios. The
    // default 720x1280 screen against 1080x1920 has both ratios at 2/3, so the factor is 2/3 at
    // any match.
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, state.match));
}

void Screen::ResetToDefaults() {
    State() = ScreenState{};
}

}  // namespace Platform
