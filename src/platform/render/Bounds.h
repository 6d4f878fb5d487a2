#pragma once
// An axis-aligned box given by its centre and full size, as renderers report their extent
// in world space (for culling and for framing a camera).

#include <algorithm>

#include "platform/math/Math.h"

namespace Platform {

struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 size{0, 0, 0};

    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, max - min};
    }

    Vector3 Extents() const { return size * 0.5f; }
    Vector3 min() const { return center - Extents(); }
    Vector3 max() const { return center + Extents(); }

    bool Contains(const Vector3& point) const {
        Vector3 low = min();
        Vector3 high = max();
        return point.x >= low.x && point.y >= low.y && point.z >= low.z && point.x <= high.x &&
               point.y <= high.y && point.z <= high.z;
    }
    // Grows the box to take in the point.
    void Encapsulate(const Vector3& point) {
        *this = FromMinMax(glm::min(min(), point), glm::max(max(), point));
    }
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
    }
    void Expand(float amount) { size += Vector3(amount); }

    bool operator==(const Bounds&) const = default;
};

// The world box around a local box (centre, half extents) under a local-to-world matrix.
inline Bounds TransformBounds(const Matrix4& localToWorld, const Vector3& localCenter,
                              const Vector3& localExtents) {
    Vector3 center = Mathf::MultiplyPoint(localToWorld, localCenter);
    Vector3 extents(0);
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 column(localToWorld[axis]);
        extents += glm::abs(column * localExtents[axis]);
    }
    return {center, extents * 2.0f};
}

}  // namespace Platform
