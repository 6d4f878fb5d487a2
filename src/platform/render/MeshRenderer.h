#pragma once
// Draws one of the built-in primitive meshes with the renderer's material.
//
// The primitives, in local space, centred on the object's origin:
//   Box       1 × 1 × 1 cube
//   Sphere    diameter 1
//   Cylinder  diameter 1, height 2, along y
//   Capsule   diameter 1, height 2 (caps included), along y
//   Quad      1 × 1 in the xy plane, facing -z
//   Plane     10 × 10 in the xz plane, facing +y
//
// With "meshFile" set (a model path such as "Models/Cars/Car_3", see MeshAsset) it draws
// that model instead, in its own colours times the material's; the primitive stays the
// fallback for a file that cannot be loaded. The model is loaded on first use.

#include <memory>
#include <string>

#include "platform/core/EnumNames.h"
#include "platform/render/MeshAsset.h"
#include "platform/render/Renderer.h"
#include "platform/resources/ComponentRegistry.h"

namespace Platform {

enum class PrimitiveMesh { Box = 0, Sphere = 1, Cylinder = 2, Capsule = 3, Quad = 4, Plane = 5 };
inline constexpr EnumName kPrimitiveMeshNames[] = {
    {"Box", PrimitiveMesh::Box},           {"Sphere", PrimitiveMesh::Sphere},
    {"Cylinder", PrimitiveMesh::Cylinder}, {"Capsule", PrimitiveMesh::Capsule},
    {"Quad", PrimitiveMesh::Quad},         {"Plane", PrimitiveMesh::Plane}};
constexpr EnumNames EnumFieldNames(PrimitiveMesh) {
    return kPrimitiveMeshNames;
}

// Half the size of the primitive along each local axis.
Vector3 PrimitiveExtents(PrimitiveMesh mesh);

class MeshRenderer : public Renderer {
public:
    PrimitiveMesh Mesh() const { return _mesh; }
    void SetMesh(PrimitiveMesh mesh) { _mesh = mesh; }
    const std::string& MeshFile() const { return _meshFile; }
    void SetMeshFile(std::string path);
    // The loaded model; null without a mesh file or when it cannot be loaded.
    const std::shared_ptr<const MeshAsset>& GetMeshAsset() const;

    // The world box around the primitive under the object's full transform.
    Bounds GetBounds() const override;
    void Reflect(FieldVisitor& visitor) override;

private:
    PrimitiveMesh _mesh = PrimitiveMesh::Box;
    std::string _meshFile;
    mutable std::shared_ptr<const MeshAsset> _loaded;
    mutable bool _loadTried = false;
};

inline const Platform::ComponentType<MeshRenderer> kMeshRendererComponentType{"MeshRenderer"};

}  // namespace Platform
