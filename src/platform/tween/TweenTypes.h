#pragma once
// Small vocabulary shared by the tween API: loop kinds, rotation modes, callbacks.

#include <cstdint>

#include "platform/tween/Ease.h"
#include "platform/tween/InlineFunction.h"

namespace Platform {

// How a tween with several loops plays them:
//   Restart      every loop runs from the start value to the end value
//   Yoyo         loops alternate forward and backward; each leg counts as one loop
//   Incremental  every loop continues from where the last one ended, adding the change
//                again (value tweens and Euler rotations; other kinds restart)
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

// How a rotation given as Euler angles is reached:
//   Fast           the shortest way to the rotation those angles describe
//   FastBeyond360  the angles themselves are tweened, so (0, 720, 0) spins twice
enum class RotateMode : std::uint8_t { Fast, FastBeyond360 };

// Callbacks are stored inline (no heap); see InlineFunction for the capture size limit.
using TweenCallback = InlineFunction<void()>;

}  // namespace Platform
