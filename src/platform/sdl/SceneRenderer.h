#pragma once
// Draws the 3D scene as the main camera sees it (Camera::main(); without one, a default
// camera at the origin looking along +z clears to the default background).
//
// A frame is prepared, then drawn. Prepare collects what is visible and records the
// scene's sprite passes into the frame's SpriteBatch; once the batch has uploaded the
// frame's vertices, Draw puts it all on screen, in this order:
//   background  the active LevelTheme's sky gradient (see LevelTheme.h), or the camera's
//               clear colour when the scene has no theme;
//   MeshRenderer  opaque ones: the primitive (or the model of its mesh file) under the
//               object's full world transform, in its material's colour times the model's
//               vertex colours (times its main texture, if any), lit by the first enabled
//               directional Light (a default sun without one): Lambert diffuse plus a
//               soft ambient that is a little brighter on faces turned up;
//   BlobShadow  each shadow patch, darkening what is under it (depth-tested, so what
//               stands on it hides it);
//   MeshRenderer  those whose material alpha is below 1, far to near, blended;
//   WorldLabel  its text on a quad facing the camera (or in the object's xy plane);
//   ParticleSystem  each particle as a camera-facing square of its size and colour;
//   TrailRenderer, LineRenderer  ribbons through their points.
// Everything but the UI fades into the theme's fog with distance (meshes wholly beyond the
// fog's end are not drawn at all; nor are those outside the view). Labels, particles,
// ribbons and shadows are blended and depth-tested without writing depth. The camera's
// punch (CameraPunch) moves the drawn view, not the camera.
//
// Each renderer counts when it is enabled on an active object on a layer the camera's
// culling mask takes.

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/sdl/GlResources.h"
#include "platform/sdl/SpriteBatch.h"
#include "platform/sdl/TextureCache.h"

namespace Platform {
class Camera;
class Scene;
class MeshRenderer;
class MeshAsset;
class WorldLabel;
class ParticleSystem;
class TrailRenderer;
class LineRenderer;
class BlobShadow;
class LevelTheme;
}  // namespace Platform

namespace Platform::Sdl {

class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Needs the GL context current; false (logged) when a shader does not build.
    bool Init(bool gles);

    void Prepare(const Scene& scene, const Vector2& viewportSize, SpriteBatch& sprites,
                 TextureCache& textures);
    // Clears the framebuffer and draws the prepared frame into a viewport of that size.
    void Draw(const Vector2& viewportSize, SpriteBatch& sprites, TextureCache& textures);

    // The fog the frame is drawn with (none: end at or below start).
    const Fog& GetFog() const { return _fog; }
    int DrawCalls() const { return _drawCalls; }

private:
    struct View {
        Matrix4 viewProjection{1.0f};
        Vector3 position{0, 0, 0};
        Vector3 right{1, 0, 0};
        Vector3 up{0, 1, 0};
        Vector3 forward{0, 0, 1};
        int cullingMask = -1;
        Color background;
    };
    struct Sun {
        Vector3 direction;  // the way the light travels
        Vector3 color;
    };
    struct Sky {
        bool shown = false;
        Color top, horizon;
    };
    struct Items {
        std::vector<MeshRenderer*> meshes;
        std::vector<WorldLabel*> labels;
        std::vector<ParticleSystem*> particles;
        std::vector<TrailRenderer*> trails;
        std::vector<LineRenderer*> lines;
        std::vector<BlobShadow*> shadows;
        std::vector<const MeshRenderer*> transparent;
        const LevelTheme* theme = nullptr;
        Sun sun;

        void Clear();
    };

    View ViewOf(const Camera* camera, const Vector2& viewportSize) const;
    void Collect(const Scene& scene, int cullingMask);
    void ApplyTheme();
    void CullBeyondFog();
    void RecordShadows(SpriteBatch& sprites, const TextureCache& textures);
    void RecordEffects(SpriteBatch& sprites, TextureCache& textures);
    void AddLabel(SpriteBatch& sprites, const WorldLabel& label, TextureCache& textures);
    void DrawSky();
    void StartMeshes();
    void DrawMesh(const MeshRenderer& mesh, TextureCache& textures);
    const GlMesh& MeshFor(const MeshRenderer& mesh);

    // What the view is without a camera: a new camera's settings at the origin.
    struct {
        float fieldOfView = 60;
        float nearClip = 0.3f;
        float farClip = 1000;
        Color background;
    } _defaultLens;
    GlProgram _lit;
    struct {
        GLint model, viewProjection, normalMatrix, uvTransform, color, lightDirection, lightColor,
            ambient, eye, fogColor, fogRange, textured;
    } _uniforms{};
    GlProgram _sky;
    struct {
        GLint inverseViewProjection, eye, top, horizon;
    } _skyUniforms{};
    GLuint _skyVertexArray = 0;
    std::array<GlMesh, 6> _meshes;
    std::map<std::shared_ptr<const MeshAsset>, GlMesh> _models;
    GlTexture _white;  // stands in for a missing main texture

    View _view;
    std::array<Vector4, 6> _frustum{};
    Items _items;
    Sky _skyColors;
    Fog _fog;
    int _shadowPass = -1;
    int _effectsPass = -1;
    int _drawCalls = 0;
    // Reused by the ribbons every frame.
    std::vector<Vector3> _ribbonPoints;
    std::vector<Color> _ribbonColors;
    std::vector<SpriteVertex> _ribbonVertices;
};

}  // namespace Platform::Sdl
