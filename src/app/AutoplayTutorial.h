#pragma once
// What the tutorial hand asks the autoplay to do, read from the presenter that plays (the
// driver answers it like a player would, through pointer input only):
//   Tap   a tap, press or point presenter: press where the hand presses;
//   Drag  a drag or swerve presenter: start a drag (the tutorial steps end at its start);
//   None  no presenter plays.
// PressTarget finds what a press at the hand's point reaches: the UI's top target there,
// unless that is the input blocker of a focus, in which case the first element the focus
// lifted above the blocker (at its centre) is pressed instead.

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace Brisa::App::AutoplayTutorial {

enum class HandGesture { None, Tap, Drag };

struct HandCue {
    HandGesture gesture = HandGesture::None;
    // Where the hand presses (a tap) or where its drag starts, in screen pixels.
    Platform::Vector2 point{0.0f, 0.0f};
    // The presenter, to tell one showing from the next.
    const void* presenter = nullptr;
};

HandCue CurrentCue();

struct PressPoint {
    Platform::Ref<Platform::GameObject> object;
    Platform::Vector2 point{0.0f, 0.0f};
};

// The object a press at `point` reaches (see above); none when nothing there takes it.
PressPoint PressTarget(const Platform::Vector2& point);

}  // namespace Brisa::App::AutoplayTutorial
