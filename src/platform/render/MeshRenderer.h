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

#include "platform/core/EnumNames.h"
#include "platform/render/Renderer.h"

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
    PrimitiveMesh mesh() const { return _mesh; }
    void SetMesh(PrimitiveMesh mesh) { _mesh = mesh; }

    // The world box around the primitive under the object's full transform.
    Bounds bounds() const override;
    void Reflect(FieldVisitor& visitor) override;

private:
    PrimitiveMesh _mesh = PrimitiveMesh::Box;
};

}  // namespace Platform
