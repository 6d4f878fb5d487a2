#pragma once
// The base of everything the render backend draws. A renderer draws while it is enabled
// and its object is active in the hierarchy.
//
// Materials follow the shared/own split: sharedMaterial is the material the renderer
// draws with, possibly shared with others (an asset, named in data by the "material"
// field); GetMaterial() gives the renderer its own copy on first use (of the shared one, or
// of a default white material) and from then on sharedMaterial reads that copy, so edits
// through GetMaterial() touch this renderer only while edits to a shared material reach
// every renderer using it. SetSharedMaterial drops the own copy. Only the shared
// material is an editor field: a copy made by Instantiate shares the original's shared
// material and starts without an own copy.
//
// castShadows is kept for the data and the backend; nothing casts shadows yet.

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"

namespace Platform {

class Renderer : public Behaviour {
public:
    // Null when there is none (the backend then draws plain white).
    Material* SharedMaterial() const;
    void SetSharedMaterial(Material* material);
    Material& GetMaterial();
    bool HasOwnMaterial() const { return _ownMaterial != nullptr; }

    bool CastShadows() const { return _castShadows; }
    void SetCastShadows(bool cast) { _castShadows = cast; }

    // The world-space box the renderer covers. The base gives an empty box at the
    // object's position.
    virtual Bounds GetBounds() const;

    void Reflect(FieldVisitor& visitor) override;

private:
    Ref<Material> _sharedMaterial;
    std::unique_ptr<Material> _ownMaterial;
    bool _castShadows = true;
};

}  // namespace Platform
