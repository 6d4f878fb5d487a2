/*
 * Builds the triangle lists of the built-in shapes and turns a loaded model into the same form.
 * The shapes are put together from a few parts, a flat face, a disc and a band swept round the y
 * axis, which append to one MeshData. A part counts its indices from the vertices already there,
 * so several can follow one another in one mesh.
 */
#include "platform/sdl/PrimitiveGeometry.h"

#include <cmath>

namespace Platform::Sdl {
namespace {

constexpr int kSegments = 24;  // around the curved primitives
constexpr int kRings = 16;     // pole to pole on a sphere

std::uint32_t Add(MeshData& mesh, const Vector3& position, const Vector3& normal,
                  const Vector2& uv) {
    mesh.vertices.push_back({position, normal, uv, Color{}});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// A flat rectangle centred on `centre`, spanning ±u and ±v, facing `normal`.
void AddFace(MeshData& mesh, const Vector3& centre, const Vector3& u, const Vector3& v,
             const Vector3& normal) {
    std::uint32_t a = Add(mesh, centre - u - v, normal, {0, 0});
    std::uint32_t b = Add(mesh, centre + u - v, normal, {1, 0});
    std::uint32_t c = Add(mesh, centre + u + v, normal, {1, 1});
    std::uint32_t d = Add(mesh, centre - u + v, normal, {0, 1});
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

MeshData Box() {
    MeshData mesh;
    // Half an edge along each axis, so the box is 1 wide and a face's centre lies at the axis
    // vector itself.
    const Vector3 axes[3] = {{0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, 0.5f}};
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3& u = axes[(axis + 1) % 3];
        const Vector3& v = axes[(axis + 2) % 3];
        for (float side : {1.0f, -1.0f}) {
            // Doubling the half-edge gives a unit normal. Below, u changes sign with the side so
            // that u × v points along the normal on all six faces; otherwise three of them would
            // be wound the other way.
            Vector3 normal = axes[axis] * (2.0f * side);
            AddFace(mesh, axes[axis] * side, u * side, v, normal);
        }
    }
    return mesh;
}

// Rows of vertices around the y axis joined into a band of quads; `ring(row, angle)`
// gives each vertex's position and normal.
template <typename Ring>
void AddLatheBand(MeshData& mesh, int rows, Ring ring) {
    // The mesh may already hold other parts, as in Capsule, so indices count from here.
    auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        // One vertex more than there are segments: the last has the place of the first but u = 1
        // instead of 0, so a texture does not run backwards across the last segment.
        for (int segment = 0; segment <= kSegments; ++segment) {
            float angle = 2.0f * Mathf::PI * segment / kSegments;
            auto [position, normal] = ring(row, angle);
            Add(mesh, position, normal,
                {static_cast<float>(segment) / kSegments, static_cast<float>(row) / rows});
        }
    }
    // With 25 vertices to a row, the quad at row 1, segment 2 starts at first + 27 and has its
    // corners in the next row at first + 52 and first + 53.
    const std::uint32_t stride = kSegments + 1;
    for (int row = 0; row < rows; ++row) {
        for (int segment = 0; segment < kSegments; ++segment) {
            std::uint32_t a = first + row * stride + segment;
            AddTriangle(mesh, a, a + stride, a + stride + 1);
            AddTriangle(mesh, a, a + stride + 1, a + 1);
        }
    }
}

struct RingPoint {
    Vector3 position;
    Vector3 normal;
};

Vector3 Around(float angle) {
    return {std::cos(angle), 0.0f, std::sin(angle)};
}

// A hemisphere's worth (or a whole sphere's) of latitude rows of radius 0.5 centred at
// `centre`, from latitude `fromLat` to `toLat` (radians, -π/2 at the bottom pole).
void AddSphereBand(MeshData& mesh, const Vector3& centre, float fromLat, float toLat, int rows) {
    AddLatheBand(mesh, rows, [&](int row, float angle) {
        float latitude = fromLat + (toLat - fromLat) * row / rows;
        Vector3 normal = Around(angle) * std::cos(latitude) + Vector3(0, std::sin(latitude), 0);
        return RingPoint{centre + normal * 0.5f, normal};
    });
}

// The rim has its own vertices even where a tube ends at the same place, since its normals point
// along y, not outwards. UVs lay the disc into the texture's square: angle 0 gives (1, 0.5).
void AddDisc(MeshData& mesh, float y, const Vector3& normal) {
    std::uint32_t centre = Add(mesh, {0, y, 0}, normal, {0.5f, 0.5f});
    auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int segment = 0; segment <= kSegments; ++segment) {
        Vector3 around = Around(2.0f * Mathf::PI * segment / kSegments);
        Add(mesh, around * 0.5f + Vector3(0, y, 0), normal,
            {0.5f + around.x * 0.5f, 0.5f + around.z * 0.5f});
    }
    for (int segment = 0; segment < kSegments; ++segment)
        AddTriangle(mesh, centre, first + segment, first + segment + 1);
}

void AddTube(MeshData& mesh, float bottom, float top) {
    AddLatheBand(mesh, 1, [&](int row, float angle) {
        Vector3 normal = Around(angle);
        return RingPoint{normal * 0.5f + Vector3(0, row == 0 ? bottom : top, 0), normal};
    });
}

MeshData Sphere() {
    MeshData mesh;
    AddSphereBand(mesh, {0, 0, 0}, -Mathf::PI * 0.5f, Mathf::PI * 0.5f, kRings);
    return mesh;
}

MeshData Cylinder() {
    MeshData mesh;
    AddTube(mesh, -1.0f, 1.0f);
    AddDisc(mesh, 1.0f, {0, 1, 0});
    AddDisc(mesh, -1.0f, {0, -1, 0});
    return mesh;
}

MeshData Capsule() {
    MeshData mesh;
    // A straight part from -0.5 to 0.5 and two half spheres of radius 0.5 make it 2 high. Each
    // half has 8 rows, so its latitude steps of 11.25° equal the sphere's.
    AddTube(mesh, -0.5f, 0.5f);
    AddSphereBand(mesh, {0, 0.5f, 0}, 0.0f, Mathf::PI * 0.5f, kRings / 2);
    AddSphereBand(mesh, {0, -0.5f, 0}, -Mathf::PI * 0.5f, 0.0f, kRings / 2);
    return mesh;
}

MeshData Quad() {
    MeshData mesh;
    AddFace(mesh, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
    return mesh;
}

MeshData Plane() {
    MeshData mesh;
    AddFace(mesh, {0, 0, 0}, {5, 0, 0}, {0, 0, 5}, {0, 1, 0});
    return mesh;
}

}  // namespace

MeshData BuildPrimitive(PrimitiveMesh mesh) {
    switch (mesh) {
        case PrimitiveMesh::Box:
            return Box();
        case PrimitiveMesh::Sphere:
            return Sphere();
        case PrimitiveMesh::Cylinder:
            return Cylinder();
        case PrimitiveMesh::Capsule:
            return Capsule();
        case PrimitiveMesh::Quad:
            return Quad();
        case PrimitiveMesh::Plane:
            return Plane();
    }
    // Reached by a value that no case names.
    return Box();
}

MeshData FromAsset(const MeshAsset& asset) {
    MeshData mesh;
    mesh.vertices.reserve(asset.vertices.size());
    mesh.indices.reserve(asset.vertices.size());
    for (const MeshAsset::Vertex& vertex : asset.vertices) {
        // No vertex is shared: the index is the vertex's own place in the list, and each three in
        // a row form a triangle.
        mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
        mesh.vertices.push_back({vertex.position, vertex.normal, Vector2(0.0f), vertex.color});
    }
    return mesh;
}

}  // namespace Platform::Sdl
