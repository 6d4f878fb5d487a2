#pragma once
// Shared helpers of the tween tests: an engine stepped by hand, float tweens with linear
// easing, and callbacks that journal "<what>@<frame>".

#include <string>

#include "helpers/EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace TestSupport {

class TweenTest : public EngineTest {
protected:
    // Steps of a quarter second hit the quarter points of 1 s tweens exactly.
    static constexpr float kQuarter = 0.25f;

    static Platform::TweenHandle Linear(float& value, float end, float duration) {
        return Platform::Tween::To([&value] { return value; }, [&value](float v) { value = v; },
                                   end, duration)
            .SetEase(Platform::Ease::Linear);
    }

    Platform::TweenCallback Record(const char* what) {
        return [this, what] {
            journal.push_back(std::string(what) + "@" +
                              std::to_string(Platform::Time::FrameCount()));
        };
    }
};

}  // namespace TestSupport
