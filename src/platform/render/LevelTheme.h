#pragma once
// The look of a level: its sky, its fog, the colour of its track and the accent of its
// props. It sits on a level's root; the game scene carries one too, which is the default
// for a level without its own.
//
// The renderer draws with the theme that comes last in scene order among the enabled ones
// on active objects (a level, loaded after the scene, wins over the scene's default):
//   sky    a gradient from `skyHorizon` at the horizon to `skyTop` straight up (below the
//          horizon: the horizon colour), in place of the camera's clear colour;
//   fog    lit meshes, labels, particles and shadows fade toward `fogColor` from
//          `fogStart` to `fogEnd` world units from the eye; a fog colour left fully
//          transparent (the default) means the horizon colour, so that distant things melt
//          into the sky.
// Without any theme the renderer clears to the camera's background and draws no fog.
//
// When enabled, the theme also paints: every MeshRenderer on or under the objects of
// `track` takes `trackColor`, every one under `accents` takes `accentColor`, each through
// its own material copy (the shared materials stay as they are).
//
// Editor fields: "skyTop", "skyHorizon", "fogColor", "fogStart" (60), "fogEnd" (260),
// "trackColor", "accentColor", "track", "accents" (lists of objects).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/resources/ComponentRegistry.h"

namespace Platform {

class LevelTheme : public Behaviour {
public:
    const Color& SkyTop() const { return _skyTop; }
    const Color& SkyHorizon() const { return _skyHorizon; }
    // The fog's colour as drawn: the horizon's when the field leaves it transparent.
    Color FogColor() const;
    float FogStart() const { return _fogStart; }
    float FogEnd() const { return _fogEnd; }
    const Color& TrackColor() const { return _trackColor; }
    const Color& AccentColor() const { return _accentColor; }

    void SetSky(const Color& top, const Color& horizon);
    void SetFog(const Color& color, float start, float end);

    void OnEnable() override;
    void Reflect(FieldVisitor& visitor) override;

private:
    static void Paint(const std::vector<Ref<GameObject>>& roots, const Color& color);

    Color _skyTop{0.30f, 0.55f, 0.92f, 1};
    Color _skyHorizon{0.78f, 0.88f, 0.97f, 1};
    Color _fogColor{0, 0, 0, 0};
    float _fogStart = 60;
    float _fogEnd = 260;
    Color _trackColor{0.36f, 0.38f, 0.45f, 1};
    Color _accentColor{0.95f, 0.75f, 0.3f, 1};
    std::vector<Ref<GameObject>> _track;
    std::vector<Ref<GameObject>> _accents;
};

inline const Platform::ComponentType<LevelTheme> kLevelThemeComponentType{"LevelTheme"};

}  // namespace Platform
