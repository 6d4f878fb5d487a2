/*
 * Holds a level's sky, fog and paint colours. Sky and fog are plain values to be read, while the
 * track and accent colours are pushed into renderers' materials in OnEnable, so they take effect
 * only then.
 */
#include "platform/render/LevelTheme.h"

#include "platform/core/FieldVisitor.h"
#include "platform/render/MeshRenderer.h"

namespace Platform {

Color LevelTheme::FogColor() const {
    // Alpha only chooses between the two colours here; any value above zero selects the fog's own.
    return _fogColor.a > 0 ? _fogColor : _skyHorizon;
}

void LevelTheme::SetSky(const Color& top, const Color& horizon) {
    _skyTop = top;
    _skyHorizon = horizon;
}

void LevelTheme::SetFog(const Color& color, float start, float end) {
    _fogColor = color;
    _fogStart = start;
    _fogEnd = end;
}

// Accents are painted second, so a renderer under both lists ends up with the accent colour.
void LevelTheme::OnEnable() {
    Paint(_track, _trackColor);
    Paint(_accents, _accentColor);
}

void LevelTheme::Paint(const std::vector<Ref<GameObject>>& roots, const Color& color) {
    for (const auto& root : roots) {
        if (!root)
            continue;
        for (MeshRenderer* renderer : root->GetComponentsInChildren<MeshRenderer>(true))
            renderer->GetMaterial().SetColor(color);
    }
}

void LevelTheme::Reflect(FieldVisitor& visitor) {
    Field(visitor, "skyTop", _skyTop);
    Field(visitor, "skyHorizon", _skyHorizon);
    Field(visitor, "fogColor", _fogColor);
    Field(visitor, "fogStart", _fogStart);
    Field(visitor, "fogEnd", _fogEnd);
    Field(visitor, "trackColor", _trackColor);
    Field(visitor, "accentColor", _accentColor);
    Field(visitor, "track", _track);
    Field(visitor, "accents", _accents);
}

}  // namespace Platform
