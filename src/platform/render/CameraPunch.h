#pragma once
// A short kick of the drawn view, for impacts (a block or an enemy breaking).
//
//     CameraPunch::Punch(0.35f);   // 0.35 world units
//
// The view the renderer draws moves along the camera's up, and a third as far along its
// right, in a damped oscillation of kFrequency Hz that dies out over kDuration seconds of
// real time. Only drawing sees it: the camera's transform, ray casts and world-to-screen
// projections stay put, so neither gameplay nor the UI shakes. A punch while one is still
// going restarts it with the larger of the two strengths.
//
// The state lives in an engine system of the current engine, added by the first Punch;
// without an engine Punch does nothing and the offset is zero.

#include "platform/core/Engine.h"
#include "platform/math/Math.h"

namespace Platform {

class CameraPunch : public EngineSystem {
public:
    static constexpr float kDuration = 0.25f;
    static constexpr float kFrequency = 18.0f;

    static void Punch(float strength);
    // The current offset, x along the camera's right and y along its up, in world units.
    static Vector2 CurrentOffset();

    void BeginFrame() override;
    float Strength() const { return _strength; }
    Vector2 Offset() const;

private:
    float _strength = 0;
    float _elapsed = kDuration;
};

}  // namespace Platform
