#pragma once
// A soft dark patch on the ground under an object, so that nothing seems to float: the
// contact shadow of the one light from above.
//
// The patch is an ellipse-like blob of `size` (x across, y along the object's forward) in
// world units at scale 1, lying flat at world height `groundHeight` right under the
// object's position, turned with the object's heading (its rotation about y) and scaled by
// its world x and z scale. It darkens what is under it by `opacity`. As the object rises
// above the ground the blob fades, to nothing at `fadeHeight` above it, so debris thrown
// up casts a lighter shadow than a car on the road.
//
// Editor fields: "size" ((2, 3)), "opacity" (0.45), "groundHeight" (0.02), "fadeHeight" (4).

#include "platform/render/Renderer.h"
#include "platform/resources/ComponentRegistry.h"

namespace Platform {

class BlobShadow : public Renderer {
public:
    const Vector2& size() const { return _size; }
    void SetSize(const Vector2& size) { _size = size; }
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = opacity; }
    float GroundHeight() const { return _groundHeight; }
    void SetGroundHeight(float height) { _groundHeight = height; }
    float FadeHeight() const { return _fadeHeight; }

    // Where the blob lies: its centre and half axes (across and along), in world space.
    struct Patch {
        Vector3 centre;
        Vector3 halfAcross;
        Vector3 halfAlong;
        float opacity;
    };
    Patch GetPatch() const;

    Bounds GetBounds() const override;
    void Reflect(FieldVisitor& visitor) override;

private:
    Vector2 _size{2, 3};
    float _opacity = 0.45f;
    float _groundHeight = 0.02f;
    float _fadeHeight = 4.0f;
};

inline const Platform::ComponentType<BlobShadow> kBlobShadowComponentType{"BlobShadow"};

}  // namespace Platform
