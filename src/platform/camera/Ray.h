#pragma once
// A half-line in world space: origin + t·direction for t >= 0.

#include "platform/math/Math.h"

namespace Platform {

struct Ray {
    Vector3 origin{0, 0, 0};
    // Unit length when made by the camera.
    Vector3 direction{0, 0, 1};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Platform
