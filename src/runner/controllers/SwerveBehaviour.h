#pragma once
// SwerveBehaviour: turns the pointer's screen positions during a drag into swerve amounts.
//
// Each drag event measures the horizontal move since the previous event, in pixels, and
// scales it by the swerve speed and the frame time:
//     amount = (x - lastX) × swerveSpeed × deltaTime, clamped to ±maxSwerveAmount
// (lower bound tested first). The last position survives between drags, so the first
// event of a new drag measures from where the previous drag ended (from x = 0 for the
// first drag of all); the clamp bounds that jump.

#include "platform/math/Math.h"

namespace Brisa::Runner {

class SwerveBehaviour {
public:
    SwerveBehaviour(float swerveSpeed, float maxSwerveAmount)
        : _swerveSpeed(swerveSpeed), _maxSwerveAmount(maxSwerveAmount) {}

    // Both halves below, in order.
    float GetAmountToSwerve(const Platform::Vector3& mousePosition);
    // Stores the pointer position and the x delta from the previous one.
    void CalculateMouseDeltaX(const Platform::Vector3& mousePosition);
    // The stored delta as a clamped swerve amount for this frame's time.
    float CalculateSwerveAmount() const;

    const Platform::Vector3& GetLastMousePosition() const { return _lastMousePos; }
    float GetMouseDeltaX() const { return _mouseDeltaX; }

private:
    float _swerveSpeed;
    float _maxSwerveAmount;
    Platform::Vector3 _lastMousePos{0, 0, 0};
    float _mouseDeltaX = 0;
};

}  // namespace Brisa::Runner
