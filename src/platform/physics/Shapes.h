#pragma once
// World-space collision geometry: axis-aligned bounds, and the oriented box or sphere a
// collider occupies, with the overlap and ray tests the physics world runs on them.
//
// Touching counts as overlapping everywhere (bounds and shapes alike), so a broadphase
// built on Aabb::Overlaps never drops a pair the exact tests would keep.

#include "platform/math/Math.h"

namespace Platform {

struct Aabb {
    Vector3 min{0, 0, 0};
    Vector3 max{0, 0, 0};

    bool Overlaps(const Aabb& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y && min.z <= other.max.z && other.min.z <= max.z;
    }
};

enum class ShapeKind { Box, Sphere };

// A box is its centre, three orthonormal axes and the half extent along each; a sphere
// uses only centre and radius.
struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center{0, 0, 0};
    Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 halfExtents{0, 0, 0};
    float radius = 0;

    static WorldShape Box(const Vector3& center, const Quaternion& rotation,
                          const Vector3& halfExtents);
    static WorldShape Sphere(const Vector3& center, float radius);
    // The box `size` centred on `localCenter` of a transform whose local-to-world matrix
    // is `matrix`: axes and extents come from the matrix columns, so rotation and the
    // lossy scale of the whole hierarchy are included (a sheared hierarchy is
    // approximated by the box along the scaled axes).
    static WorldShape BoxFromMatrix(const Matrix4& matrix, const Vector3& localCenter,
                                    const Vector3& size);
    // A sphere scales with the largest axis scale of the matrix.
    static WorldShape SphereFromMatrix(const Matrix4& matrix, const Vector3& localCenter,
                                       float radius);

    Aabb Bounds() const;
    // The lowest world y the shape reaches.
    float LowestY() const;
};

// Exact for sphere-sphere and sphere-box; box-box is the separating-axis test over the
// 15 axes of two oriented boxes (exact too, with a small tolerance for parallel edges).
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);

struct RayHitInfo {
    float distance = 0;
    Vector3 normal{0, 0, 0};
};

// The first point where the ray (origin + t·direction, `direction` of unit length,
// 0 <= t <= maxDistance) enters the shape. A ray starting inside the shape does not hit
// it: only surfaces faced from outside count.
bool RayHitsShape(const WorldShape& shape, const Vector3& origin, const Vector3& direction,
                  float maxDistance, RayHitInfo& hit);

}  // namespace Platform
