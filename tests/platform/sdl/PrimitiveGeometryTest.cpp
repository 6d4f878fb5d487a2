/*
 * Builds the primitive meshes and checks the geometry without drawing anything. Bounds, unit
 * normals and index ranges are tested for every entry of kAllMeshes, while the direction of the
 * normals is tested separately for solids and flat shapes. Name puts the mesh's number into
 * failure messages, since one test covers many shapes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/MeshRenderer.h"
#include "platform/sdl/PrimitiveGeometry.h"

using Platform::PrimitiveExtents;
using Platform::PrimitiveMesh;
using Platform::Vector3;
using Platform::Sdl::BuildPrimitive;

namespace {

// A kind missing from this list escapes the extents and index tests without any failure, so a new
// primitive has to be added here by hand.
const PrimitiveMesh kAllMeshes[] = {PrimitiveMesh::Box,      PrimitiveMesh::Sphere,
                                    PrimitiveMesh::Cylinder, PrimitiveMesh::Capsule,
                                    PrimitiveMesh::Quad,     PrimitiveMesh::Plane};

std::string Name(PrimitiveMesh mesh) {
    return "mesh " + std::to_string(static_cast<int>(mesh));
}

}  // namespace

TEST(SdlPrimitiveGeometry, EachMeshSpansExactlyItsDeclaredExtents) {
    for (PrimitiveMesh kind : kAllMeshes) {
        auto mesh = BuildPrimitive(kind);
        ASSERT_FALSE(mesh.vertices.empty()) << Name(kind);
        // The bounds start inside out, so the first vertex sets both of them. An empty mesh would
        // leave them that way, which is why it stops the test above.
        Vector3 low(1e9f), high(-1e9f);
        for (const auto& vertex : mesh.vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
            EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f) << Name(kind);
        }
        Vector3 extents = PrimitiveExtents(kind);
        // Extents are half sizes about the origin: an extent of 0.5 means that the mesh runs from
        // -0.5 to 0.5 on that axis.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(high[axis], extents[axis], 1e-4f) << Name(kind) << " axis " << axis;
            EXPECT_NEAR(low[axis], -extents[axis], 1e-4f) << Name(kind) << " axis " << axis;
        }
    }
}

TEST(SdlPrimitiveGeometry, TrianglesIndexExistingVertices) {
    for (PrimitiveMesh kind : kAllMeshes) {
        auto mesh = BuildPrimitive(kind);
        ASSERT_EQ(mesh.indices.size() % 3, 0u) << Name(kind);
        ASSERT_FALSE(mesh.indices.empty()) << Name(kind);
        for (auto index : mesh.indices)
            ASSERT_LT(index, mesh.vertices.size()) << Name(kind);
    }
}

TEST(SdlPrimitiveGeometry, NormalsFaceOutOfTheSolidsAndTheWayFlatMeshesFace) {
    for (PrimitiveMesh kind : {PrimitiveMesh::Box, PrimitiveMesh::Sphere, PrimitiveMesh::Cylinder,
                               PrimitiveMesh::Capsule}) {
        // Each solid is convex around its origin, so an outward normal never points back
        // toward it.
        for (const auto& vertex : BuildPrimitive(kind).vertices)
            ASSERT_GT(glm::dot(vertex.normal, vertex.position), 0.0f) << Name(kind);
    }
    // A flat mesh has no inside to point away from, so its single facing direction is compared
    // directly.
    for (const auto& vertex : BuildPrimitive(PrimitiveMesh::Quad).vertices)
        EXPECT_EQ(vertex.normal, Vector3(0, 0, -1));
    for (const auto& vertex : BuildPrimitive(PrimitiveMesh::Plane).vertices)
        EXPECT_EQ(vertex.normal, Vector3(0, 1, 0));
}
