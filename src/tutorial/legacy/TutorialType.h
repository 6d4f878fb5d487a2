#pragma once
// The gestures of the older, per-gesture tutorial kit.

#include <cstdint>

namespace Brisa::Game::Legacy {

enum class TutorialType : std::int32_t {
    Tap = 0,
    Drag = 1,
    Hold = 2,
    Swipe = 3,
};

}  // namespace Brisa::Game::Legacy
