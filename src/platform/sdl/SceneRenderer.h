#pragma once
// Draws the 3D scene as the main camera sees it (Camera::main(); without one, a default
// camera at the origin looking along +z clears to the default background).
//
// What it draws, each renderer that is enabled on an active object on a layer the
// camera's culling mask takes:
//   MeshRenderer    the primitive under the object's full world transform, in its
//                   material's colour (times its main texture, if any), lit by the first
//                   enabled directional Light (a default sun without one): Lambert
//                   diffuse plus a constant ambient. Opaque first; materials with alpha
//                   below 1 after them, far to near, blended.
//   WorldLabel      its text on a quad facing the camera (or in the object's xy plane).
//   ParticleSystem  each particle as a camera-facing square of its size and colour.
//   TrailRenderer   a ribbon through its points, fading out with their age.
//   LineRenderer    a ribbon of its width through its points.
// Labels, particles and ribbons are blended and depth-tested without writing depth.

#include <array>
#include <vector>

#include "platform/math/Math.h"
#include "platform/sdl/GlResources.h"
#include "platform/sdl/SpriteBatch.h"
#include "platform/sdl/TextureCache.h"

namespace Platform {
class Camera;
class Scene;
class MeshRenderer;
class WorldLabel;
class ParticleSystem;
class TrailRenderer;
class LineRenderer;
}  // namespace Platform

namespace Platform::Sdl {

class SceneRenderer {
public:
    // Needs the GL context current; false (logged) when a shader does not build.
    bool Init(bool gles);

    // Clears the framebuffer to the camera's background and draws the scene into a
    // viewport of `viewportSize` pixels.
    void Draw(const Scene& scene, const Vector2& viewportSize, SpriteBatch& sprites,
              TextureCache& textures);

    int drawCalls() const { return _drawCalls; }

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
    struct Items {
        std::vector<MeshRenderer*> meshes;
        std::vector<WorldLabel*> labels;
        std::vector<ParticleSystem*> particles;
        std::vector<TrailRenderer*> trails;
        std::vector<LineRenderer*> lines;
        Sun sun;
    };

    View ViewOf(const Camera* camera, const Vector2& viewportSize) const;
    static Items Collect(const Scene& scene, int cullingMask);
    void DrawMeshes(const std::vector<MeshRenderer*>& meshes, const View& view, const Sun& sun,
                    TextureCache& textures);
    void DrawMesh(const MeshRenderer& mesh, TextureCache& textures);
    void DrawEffects(const Items& items, const View& view, SpriteBatch& sprites,
                     TextureCache& textures);
    static void AddLabel(SpriteBatch& sprites, const WorldLabel& label, const View& view,
                         TextureCache& textures);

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
            ambient;
    } _uniforms{};
    std::array<GlMesh, 6> _meshes;
    GlTexture _white;  // stands in for a missing main texture
    GlTexture _dot;    // a soft round particle
    int _drawCalls = 0;
};

}  // namespace Platform::Sdl
