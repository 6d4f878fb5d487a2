#pragma once
// How a surface looks: a colour that tints the main texture (named by its image path,
// empty for none), and the texture's offset and scale in UV space (a scrolling road moves
// the offset every frame).
//
// A Material is a data asset, so files share one by reference:
//     {"type": "Material", "fields": {"color": [0.2, 0.6, 1], "mainTexture": "Road.png"}}
// and a renderer names it with {"asset": "Materials/Road"}. A renderer can also own a copy
// (Renderer::GetMaterial()), which changes that renderer only.

#include <memory>
#include <string>

#include "platform/math/Math.h"
#include "platform/resources/DataAsset.h"
#include "platform/resources/DataAssetRegistry.h"

namespace Platform {

class Material : public DataAsset {
public:
    Material() = default;

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    const std::string& MainTexture() const { return _mainTexture; }
    void SetMainTexture(std::string path) { _mainTexture = std::move(path); }
    const Vector2& MainTextureOffset() const { return _mainTextureOffset; }
    void SetMainTextureOffset(const Vector2& offset) { _mainTextureOffset = offset; }
    const Vector2& MainTextureScale() const { return _mainTextureScale; }
    void SetMainTextureScale(const Vector2& scale) { _mainTextureScale = scale; }

    // A new material with the same values (not the same path: copies are nobody's asset).
    std::unique_ptr<Material> Clone() const;

    void Reflect(FieldVisitor& visitor) override;

private:
    Color _color;
    std::string _mainTexture;
    Vector2 _mainTextureOffset{0, 0};
    Vector2 _mainTextureScale{1, 1};
};

inline const Platform::DataAssetType<Material> kMaterialDataAssetType{"Material"};

}  // namespace Platform
