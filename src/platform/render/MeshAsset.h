#pragma once
// Meshes read from Wavefront OBJ files (with their MTL materials), for MeshRenderer's
// "meshFile".
//
// The game's models are low-poly and flat-shaded: every triangle gets its own three
// vertices with the triangle's face normal (the file's normals are not used), and the
// diffuse colour (Kd) of its material as vertex colour — white for faces without one. The
// renderer multiplies that colour with the renderer's material colour.
//
// Files are looked up under the resource root (Resources::Root()), ".obj" added when the
// path has no extension; the MTL file is the one the OBJ's "mtllib" line names, next to
// it. Meshes are immutable and shared: Load gives the same mesh for the same file until
// Clear. A file that is missing or broken (no triangles, an index out of range, a parse
// error) is reported once, naming the file and the fault, and gives null until Clear.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace Platform {

class MeshAsset {
public:
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Color color;
    };

    std::string name;
    std::vector<Vertex> vertices;  // three per triangle
    Vector3 min{0, 0, 0};
    Vector3 max{0, 0, 0};

    int TriangleCount() const { return static_cast<int>(vertices.size() / 3); }
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Extents() const { return (max - min) * 0.5f; }
};

struct MeshParseResult {
    std::shared_ptr<const MeshAsset> mesh;  // null on failure
    std::string error;                      // what is wrong, empty on success
};

// Reads an OBJ text and the text of its MTL file (empty for none).
MeshParseResult ParseObj(const std::string& objText, const std::string& mtlText, std::string name);

class MeshAssets {
public:
    static std::shared_ptr<const MeshAsset> Load(std::string_view path);
    static void Clear();
};

}  // namespace Platform
