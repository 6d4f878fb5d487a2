/*
 * Keeps the last pointer position to turn successive positions into bounded swerve amounts.
 */
#include "runner/controllers/SwerveBehaviour.h"

#include "platform/core/Time.h"

namespace Brisa::Runner {

float SwerveBehaviour::GetAmountToSwerve(const Platform::Vector3& mousePosition) {
    CalculateMouseDeltaX(mousePosition);
    return CalculateSwerveAmount();
}

void SwerveBehaviour::CalculateMouseDeltaX(const Platform::Vector3& mousePosition) {
    // Must precede the overwrite, or the delta would be 0.
    _mouseDeltaX = mousePosition.x - _lastMousePos.x;
    _lastMousePos = mousePosition;
}

float SwerveBehaviour::CalculateSwerveAmount() const {
    // 100 pixels at speed 1 and 0.02 s give 2, clamped to 0.5.
    const float amount = _mouseDeltaX * _swerveSpeed * Platform::Time::DeltaTime();
    return Platform::Mathf::Clamp(amount, -_maxSwerveAmount, _maxSwerveAmount);
}

}  // namespace Brisa::Runner
