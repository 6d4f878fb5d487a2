/*
 * Chooses between a loaded model and a built-in primitive, and computes the world box of whichever
 * applies. SetMeshFile only stores the path and forgets the earlier result; the next GetMeshAsset
 * call does the loading. GetBounds goes through that call, so asking for bounds can trigger a
 * load.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"

namespace Platform {

Vector3 PrimitiveExtents(PrimitiveMesh mesh) {
    switch (mesh) {
        case PrimitiveMesh::Box:
        case PrimitiveMesh::Sphere:
            return {0.5f, 0.5f, 0.5f};
        case PrimitiveMesh::Cylinder:
        case PrimitiveMesh::Capsule:
            return {0.5f, 1.0f, 0.5f};
        case PrimitiveMesh::Quad:
            return {0.5f, 0.5f, 0.0f};
        case PrimitiveMesh::Plane:
            return {5.0f, 0.0f, 5.0f};
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return {0.5f, 0.5f, 0.5f};
}

void MeshRenderer::SetMeshFile(std::string path) {
    _meshFile = std::move(path);
    _loaded.reset();
    _loadTried = false;
}

const std::shared_ptr<const MeshAsset>& MeshRenderer::GetMeshAsset() const {
    if (!_loadTried && !_meshFile.empty()) {
        _loaded = MeshAssets::Load(_meshFile);
        // Set even when the load gave null, so a bad path is not tried again on each call.
        _loadTried = true;
    }
    return _loaded;
}

Bounds MeshRenderer::GetBounds() const {
    if (const auto& model = GetMeshAsset())
        return TransformBounds(GetTransform().LocalToWorldMatrix(), model->Center(),
                               model->Extents());
    return TransformBounds(GetTransform().LocalToWorldMatrix(), Vector3(0),
                           PrimitiveExtents(_mesh));
}

void MeshRenderer::Reflect(FieldVisitor& visitor) {
    Renderer::Reflect(visitor);
    Field(visitor, "mesh", _mesh);
    Field(visitor, "meshFile", _meshFile);
}

}  // namespace Platform
