#pragma once
// The vertices and triangles of the built-in primitive meshes, in the local space and at
// the sizes MeshRenderer.h gives. Pure CPU work: the renderer uploads each mesh once.
//
// Normals are unit length and point out of the surface; the flat ones (quad, plane) face
// the way MeshRenderer.h says. UVs run 0..1 across each face (around the curved ones).

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/MeshRenderer.h"

namespace Platform::Sdl {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color color;  // multiplies the material; white on the primitives
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
};

MeshData BuildPrimitive(PrimitiveMesh mesh);
// A loaded model as a mesh to upload: its triangles as they are, uv 0.
MeshData FromAsset(const MeshAsset& asset);

}  // namespace Platform::Sdl
