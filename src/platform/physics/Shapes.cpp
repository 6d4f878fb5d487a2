/*
 * Builds world-space boxes and spheres from a pose or a matrix, and answers overlap and ray
 * queries on them. The factories make sizes non-negative, and the tests rely on that and on
 * orthonormal axes without checking either. ShapesOverlap and RayHitsShape choose a routine by
 * shape kind. The box routines project onto the box's axes, so a rotated box is handled like an
 * axis-aligned one. The ray routines write the hit only when they return true.
 */
#include "platform/physics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {
namespace {

// Serves both as the shortest length that may be divided by and as the slowest ray speed along a
// box axis that does not count as parallel.
constexpr float kDegenerateLength = 1e-12f;
// Added to the rotation terms of the box-box test so that nearly parallel edges, whose
// cross product is close to zero, cannot turn rounding noise into a false separation.
constexpr float kParallelTolerance = 1e-6f;

// Expects a unit axis. Crossing with x fails when the axis is itself close to x, so y is used from
// 0.9 upwards: (1, 0, 0) is crossed with (0, 1, 0) and gives (0, 0, 1).
Vector3 AnyPerpendicular(const Vector3& axis) {
    Vector3 other = std::abs(axis.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    return glm::normalize(glm::cross(axis, other));
}

// An orthonormal frame that follows the first two columns; a zero column (zero scale)
// falls back to some perpendicular direction, its extent being zero anyway.
void FrameFromColumns(const Vector3 (&columns)[3], Vector3 (&axes)[3]) {
    float length0 = glm::length(columns[0]);
    axes[0] = length0 > kDegenerateLength ? columns[0] / length0 : Vector3(1, 0, 0);
    // Removing the part along the first axis keeps the frame orthogonal even when the matrix is
    // sheared.
    Vector3 second = columns[1] - glm::dot(columns[1], axes[0]) * axes[0];
    float length1 = glm::length(second);
    if (length1 > kDegenerateLength) {
        axes[1] = second / length1;
    } else {
        // With no usable second column, the third fixes the plane instead: z × x gives y, so the
        // frame still follows the two columns that are left.
        Vector3 third = columns[2] - glm::dot(columns[2], axes[0]) * axes[0];
        axes[1] = glm::length(third) > kDegenerateLength
                      ? glm::normalize(glm::cross(third, axes[0]))
                      : AnyPerpendicular(axes[0]);
    }
    // Under a mirroring scale this may point opposite to the third column, which does not matter
    // because a box is symmetric about its centre.
    axes[2] = glm::cross(axes[0], axes[1]);
}

// Two convex boxes are apart exactly when their projections on some candidate axis are apart, so
// the first gap found settles the answer. Everything is expressed in a's frame: r holds b's axes
// and t the centre offset. Gaps are compared with a strict >, so touching boxes overlap.
bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::abs(r[i][j]) + kParallelTolerance;
        }
    }
    Vector3 offset = b.center - a.center;
    float t[3] = {glm::dot(offset, a.axes[0]), glm::dot(offset, a.axes[1]),
                  glm::dot(offset, a.axes[2])};
    const Vector3& ea = a.halfExtents;
    const Vector3& eb = b.halfExtents;

    for (int i = 0; i < 3; ++i) {
        float ra = ea[i];
        // The reach of b along a's axis is the sum of its half extents, each weighted by how far
        // that edge direction leans along the axis.
        float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) > ra + rb)
            return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        float rb = eb[j];
        // The offset is stored in a's frame, so its length along b's axis j is rebuilt from column
        // j of r.
        if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + rb)
            return false;
    }
    // Axis a_i × b_j, for each pair of edge directions.
    for (int i = 0; i < 3; ++i) {
        // In a's frame the cross product has no component along axis i, so only the other two axes
        // contribute to a's reach and to the distance. The cross product is not normalised; both
        // sides of the comparison carry the same scale.
        int i1 = (i + 1) % 3;
        int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3;
            int j2 = (j + 2) % 3;
            float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            float distance = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(distance) > ra + rb)
                return false;
        }
    }
    return true;
}

bool SphereOverlapsBox(const WorldShape& sphere, const WorldShape& box) {
    Vector3 offset = sphere.center - box.center;
    float squaredDistance = 0;
    for (int i = 0; i < 3; ++i) {
        float along = glm::dot(offset, box.axes[i]);
        // Positive only where the centre lies beyond a face, so the sum is the squared distance to
        // the nearest point of the box, and zero for a centre inside. With half extent 1, radius 2
        // and a centre 3 along one axis, 2 * 2 <= 4 counts as touching.
        float outside = std::abs(along) - box.halfExtents[i];
        if (outside > 0)
            squaredDistance += outside * outside;
    }
    return squaredDistance <= sphere.radius * sphere.radius;
}

// Clips the ray against the three pairs of parallel faces. It is inside the box from the latest
// entry to the earliest exit, and misses when these cross over.
bool RayHitsBox(const WorldShape& box, const Vector3& origin, const Vector3& direction,
                float maxDistance, RayHitInfo& hit) {
    Vector3 offset = origin - box.center;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0;
    for (int i = 0; i < 3; ++i) {
        float start = glm::dot(offset, box.axes[i]);
        float speed = glm::dot(direction, box.axes[i]);
        float half = box.halfExtents[i];
        // A ray parallel to these faces never crosses them, so it misses if it starts outside the
        // slab and otherwise leaves the interval alone. Dividing by such a speed could give
        // infinity or NaN.
        if (std::abs(speed) < kDegenerateLength) {
            if (std::abs(start) > half)
                return false;
            continue;
        }
        float entry = (-half - start) / speed;
        float leave = (half - start) / speed;
        // A negative speed meets the far face first. With half 1, start 3 and speed -1 the two
        // values are 4 and 2, swapped to enter at 2 and leave at 4.
        if (entry > leave)
            std::swap(entry, leave);
        if (entry > enter) {
            enter = entry;
            enterAxis = i;
            // The face that is entered looks against the motion, so moving along +axis gives a
            // normal along -axis.
            enterSign = speed > 0 ? -1.0f : 1.0f;
        }
        exit = std::min(exit, leave);
        if (enter > exit)
            return false;
    }
    // No entry axis means the direction was parallel to all the faces. A negative entry means the
    // ray starts inside the box or has already passed it.
    if (enterAxis < 0 || enter < 0 || enter > maxDistance)
        return false;
    hit.distance = enter;
    hit.normal = box.axes[enterAxis] * enterSign;
    return true;
}

// Solves t² + 2·along·t + outside = 0, which holds only for a direction of unit length. From 3
// units away, heading straight at a sphere of radius 1, along is -3, outside is 8 and the
// discriminant 1, so the hit is at 3 - 1 = 2.
bool RayHitsSphere(const WorldShape& sphere, const Vector3& origin, const Vector3& direction,
                   float maxDistance, RayHitInfo& hit) {
    Vector3 offset = origin - sphere.center;
    float along = glm::dot(offset, direction);
    float outside = glm::dot(offset, offset) - sphere.radius * sphere.radius;
    if (outside > 0 && along > 0)
        return false;
    float discriminant = along * along - outside;
    if (discriminant < 0)
        return false;
    // The smaller root is the entry point. It is negative when the origin is inside, which rejects
    // such rays.
    float distance = -along - std::sqrt(discriminant);
    if (distance < 0 || distance > maxDistance)
        return false;
    hit.distance = distance;
    Vector3 point = origin + direction * distance;
    // A sphere of radius zero has no surface direction and would divide by zero, so the normal
    // faces back along the ray.
    hit.normal = sphere.radius > 0 ? (point - sphere.center) / sphere.radius : -direction;
    return true;
}

}  // namespace

// The rotation must be a unit quaternion: the axes are not normalised here, and the tests treat
// projections on them as distances.
WorldShape WorldShape::Box(const Vector3& center, const Quaternion& rotation,
                           const Vector3& halfExtents) {
    WorldShape shape;
    shape.kind = ShapeKind::Box;
    shape.center = center;
    shape.axes[0] = rotation * Vector3(1, 0, 0);
    shape.axes[1] = rotation * Vector3(0, 1, 0);
    shape.axes[2] = rotation * Vector3(0, 0, 1);
    shape.halfExtents = glm::abs(halfExtents);
    return shape;
}

WorldShape WorldShape::Sphere(const Vector3& center, float radius) {
    WorldShape shape;
    shape.kind = ShapeKind::Sphere;
    shape.center = center;
    shape.radius = std::abs(radius);
    return shape;
}

WorldShape WorldShape::BoxFromMatrix(const Matrix4& matrix, const Vector3& localCenter,
                                     const Vector3& size) {
    Vector3 columns[3] = {Vector3(matrix[0]), Vector3(matrix[1]), Vector3(matrix[2])};
    WorldShape shape;
    shape.kind = ShapeKind::Box;
    shape.center = Vector3(matrix * Vector4(localCenter, 1.0f));
    FrameFromColumns(columns, shape.axes);
    // Column length is the scale along that local axis, and size is a full width: scale 2 and size
    // 3 give a half extent of 3. A negative size counts as its absolute value.
    for (int i = 0; i < 3; ++i)
        shape.halfExtents[i] = glm::length(columns[i]) * std::abs(size[i]) * 0.5f;
    return shape;
}

WorldShape WorldShape::SphereFromMatrix(const Matrix4& matrix, const Vector3& localCenter,
                                        float radius) {
    float scale = std::max({glm::length(Vector3(matrix[0])), glm::length(Vector3(matrix[1])),
                            glm::length(Vector3(matrix[2]))});
    return Sphere(Vector3(matrix * Vector4(localCenter, 1.0f)), radius * scale);
}

Aabb WorldShape::Bounds() const {
    Vector3 extent(radius);
    if (kind == ShapeKind::Box) {
        // Each world coordinate adds up what the three box axes contribute to it. Half extents (1,
        // 1, 0) turned 45 degrees about z reach about 1.41 in x and in y.
        extent = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                 glm::abs(axes[2]) * halfExtents.z;
    }
    return Aabb{center - extent, center + extent};
}

// Equals Bounds().min.y without working out the other coordinates.
float WorldShape::LowestY() const {
    if (kind == ShapeKind::Sphere)
        return center.y - radius;
    return center.y - (std::abs(axes[0].y) * halfExtents.x + std::abs(axes[1].y) * halfExtents.y +
                       std::abs(axes[2].y) * halfExtents.z);
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    if (a.kind == ShapeKind::Sphere && b.kind == ShapeKind::Sphere) {
        // Comparing squares avoids a square root and is valid because neither radius is negative.
        float reach = a.radius + b.radius;
        return Mathf::SqrMagnitude(a.center - b.center) <= reach * reach;
    }
    if (a.kind == ShapeKind::Sphere)
        return SphereOverlapsBox(a, b);
    // The arguments are swapped because SphereOverlapsBox takes the sphere first; overlap is
    // symmetric, so the answer is the same.
    if (b.kind == ShapeKind::Sphere)
        return SphereOverlapsBox(b, a);
    return BoxesOverlap(a, b);
}

bool RayHitsShape(const WorldShape& shape, const Vector3& origin, const Vector3& direction,
                  float maxDistance, RayHitInfo& hit) {
    return shape.kind == ShapeKind::Box ? RayHitsBox(shape, origin, direction, maxDistance, hit)
                                        : RayHitsSphere(shape, origin, direction, maxDistance, hit);
}

}  // namespace Platform
