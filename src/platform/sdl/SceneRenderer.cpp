/*
 * Draws the scene through the main camera in two steps. Prepare works out the view, gathers the
 * visible renderers into `_items`, takes sky and fog from the theme and records shadows and
 * effects into the sprite batch. Draw then issues the GL calls in a fixed order: opaque meshes,
 * sky, shadows, transparent meshes, effects. Init must have succeeded before either. `_items`
 * holds plain pointers into the scene, so nothing gathered may be destroyed between Prepare and
 * Draw, and each Draw needs a fresh Prepare.
 */
#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/CameraPunch.h"
#include "platform/render/LevelTheme.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/WorldLabel.h"

namespace Platform::Sdl {
namespace {

// Lit per vertex: the models are flat-shaded (each face's corners share its normal), so
// per-vertex light equals per-pixel light on them at a fraction of a software
// rasteriser's cost; the fragment shader only samples, cuts out and fogs (per pixel, as
// the track's long triangles would fog wrongly from their far corners).
constexpr const char* kLitVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
out vec4 vLit;
out vec2 vUv;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    // Lit from the side the eye sees, however a face is wound (flat-shaded models are not
    // culled, so a face's normal may point into the model).
    vec3 normal = normalize(uNormalMatrix * aNormal);
    if (dot(normal, uEye - world.xyz) < 0.0)
        normal = -normal;
    float diffuse = max(dot(normal, -uLightDirection), 0.0);
    vec3 ambient = uAmbient * (0.85 + 0.15 * normal.y);
    vec4 base = uColor * aColor;
    vLit = vec4(base.rgb * (ambient + uLightColor * diffuse), base.a);
    vec2 uv = aUv * uUvTransform.xy + uUvTransform.zw;
    vUv = vec2(uv.x, 1.0 - uv.y);
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

// Cuts out before it fogs and leaves alpha alone. With a fog range of 20 to 60, a pixel 30 away is
// a quarter fog; an empty or reversed range means no fog, the same rule CullBeyondFog follows.
constexpr const char* kLitFragmentShader = R"(
in vec4 vLit;
in vec2 vUv;
in vec3 vWorld;
uniform bool uTextured;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 color = vLit;
    if (uTextured)
        color *= texture(uTexture, vUv);
    // A texture's transparent parts are cut out, also on opaque materials (icons on quads).
    if (color.a < 0.02)
        discard;
    float span = uFogRange.y - uFogRange.x;
    float fog = span > 0.0 ? clamp((distance(vWorld, uEye) - uFogRange.x) / span, 0.0, 1.0) : 0.0;
    fragColor = vec4(mix(color.rgb, uFogColor, fog), color.a);
}
)";

// One triangle over the whole screen; the fragment shader finds the direction of the view
// ray through each pixel and colours it by its height above the horizon.
constexpr const char* kSkyVertexShader = R"(
out vec2 vNdc;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = corner;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Unprojects the pixel onto the far plane and takes the ray to it from the eye. The top colour is
// reached at direction.y = 0.2, about 11.5° up; the root makes the change quickest near the
// horizon, so 0.05 is already halfway. Below the horizon the colour stays uHorizon.
constexpr const char* kSkyFragmentShader = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uEye);
    float height = clamp(direction.y * 5.0, 0.0, 1.0);
    fragColor = vec4(mix(uHorizon, uTop, sqrt(height)), 1.0);
}
)";

const Vector3 kAmbient{0.42f, 0.44f, 0.50f};

Color MaterialColor(const Renderer& renderer) {
    const Material* material = renderer.SharedMaterial();
    return material ? material->GetColor() : Color{};
}

// Judged by the material's alpha alone. A mesh whose texture has holes stays opaque, as the
// fragment shader cuts those out.
bool IsTransparent(const MeshRenderer& mesh) {
    return MaterialColor(mesh).a < 1.0f;
}

// The six planes of the view volume (inward normals in xyz, distance in w), from the
// view-projection matrix.
std::array<Vector4, 6> FrustumPlanes(const Matrix4& m) {
    Vector4 row[4];
    for (int i = 0; i < 4; ++i)
        row[i] = Vector4(m[0][i], m[1][i], m[2][i], m[3][i]);
    // A point is inside when x, y and z lie within -w..w in clip space; x >= -w, for example, is
    // (row 3 + row 0) · point >= 0. This fits the -1..1 depth range of the projection in ViewOf.
    return {row[3] + row[0], row[3] - row[0], row[3] + row[1],
            row[3] - row[1], row[3] + row[2], row[3] - row[2]};
}

// True only when the whole box is behind one plane. `reach` is how far the box extends along the
// normal: for x >= -10, a centre at -12 gives -2, outside with an extent of 1 but kept with 3.
// Both sides grow with the normal's length, so the planes need not be normalised. A box near a
// corner of the view may be kept though unseen, which only costs a draw.
bool Outside(const std::array<Vector4, 6>& planes, const Bounds& box) {
    Vector3 center = box.center;
    Vector3 extents = box.Extents();
    for (const Vector4& plane : planes) {
        Vector3 normal(plane);
        float reach = glm::dot(glm::abs(normal), extents);
        if (glm::dot(normal, center) + plane.w < -reach)
            return true;
    }
    return false;
}

}  // namespace

SceneRenderer::~SceneRenderer() {
    if (_skyVertexArray)
        glDeleteVertexArrays(1, &_skyVertexArray);
}

void SceneRenderer::Items::Clear() {
    meshes.clear();
    labels.clear();
    particles.clear();
    trails.clear();
    lines.clear();
    shadows.clear();
    transparent.clear();
    theme = nullptr;
}

// Needs a current GL context. False as soon as one program fails to build; Build has logged why.
bool SceneRenderer::Init(bool gles) {
    if (!_lit.Build("lit", kLitVertexShader, kLitFragmentShader, gles) ||
        !_sky.Build("sky", kSkyVertexShader, kSkyFragmentShader, gles))
        return false;
    // Filled by position, so this order has to match the order of the members.
    _uniforms = {_lit.Uniform("uModel"),        _lit.Uniform("uViewProjection"),
                 _lit.Uniform("uNormalMatrix"), _lit.Uniform("uUvTransform"),
                 _lit.Uniform("uColor"),        _lit.Uniform("uLightDirection"),
                 _lit.Uniform("uLightColor"),   _lit.Uniform("uAmbient"),
                 _lit.Uniform("uEye"),          _lit.Uniform("uFogColor"),
                 _lit.Uniform("uFogRange"),     _lit.Uniform("uTextured")};
    // glUniform writes to the program in use, so Use comes first. The value stays with the
    // program: the sampler reads unit 0, where DrawMesh binds its texture.
    _lit.Use();
    glUniform1i(_lit.Uniform("uTexture"), 0);
    _skyUniforms = {_sky.Uniform("uInverseViewProjection"), _sky.Uniform("uEye"),
                    _sky.Uniform("uTop"), _sky.Uniform("uHorizon")};
    // The sky has no attributes, but a core profile context cannot draw without a vertex array
    // bound.
    glGenVertexArrays(1, &_skyVertexArray);
    {
        // A camera as it is made, for its settings only; made here, once, so that drawing
        // never creates objects.
        const Camera defaults;
        _defaultLens = {defaults.FieldOfView(), defaults.NearClipPlane(), defaults.FarClipPlane(),
                        defaults.BackgroundColor()};
    }
    RgbaImage white(1, 1);
    white.pixels = {255, 255, 255, 255};
    _white = GlTexture(white);
    for (int kind = 0; kind < static_cast<int>(_meshes.size()); ++kind)
        _meshes[kind] = GlMesh(BuildPrimitive(static_cast<PrimitiveMesh>(kind)));
    return true;
}

SceneRenderer::View SceneRenderer::ViewOf(const Camera* camera, const Vector2& viewportSize) const {
    View view;
    if (!camera) {
        // With no camera the view keeps View's default position and axes and borrows the lens of a
        // new camera. A height of 0 counts as 1 to keep the aspect finite.
        float aspect = viewportSize.x / std::max(viewportSize.y, 1.0f);
        view.viewProjection =
            glm::perspectiveLH_NO(_defaultLens.fieldOfView * Mathf::Deg2Rad, aspect,
                                  _defaultLens.nearClip, _defaultLens.farClip);
        view.background = _defaultLens.background;
        return view;
    }
    const Transform& transform = camera->GetTransform();
    view.position = transform.Position();
    view.right = transform.Right();
    view.up = transform.Up();
    view.forward = transform.Forward();
    view.cullingMask = camera->CullingMask();
    view.background = camera->BackgroundColor();
    Vector2 punch = CameraPunch::CurrentOffset();
    Vector3 shift = view.right * punch.x + view.up * punch.y;
    // Moving the world by -shift is the same as moving the camera by shift. The position moves
    // too, since lighting, fog and the sky's rays start from it and must agree with the matrix.
    view.viewProjection = camera->ProjectionMatrix() * camera->WorldToCameraMatrix() *
                          glm::translate(Matrix4(1.0f), -shift);
    view.position += shift;
    return view;
}

void SceneRenderer::Collect(const Scene& scene, int cullingMask) {
    _items.Clear();
    const Light* sun = nullptr;
    scene.ForEachObject([&](GameObject& object) {
        if (!object.ActiveInHierarchy())
            return true;
        // A layer outside 0..31 has no bit in the mask and is always seen; testing that first also
        // keeps the shift in range. Layer 5 with mask 32 gives 1, so it is seen.
        bool seen = object.Layer() < 0 || object.Layer() > 31 ||
                    (static_cast<unsigned>(cullingMask) >> object.Layer()) & 1u;
        // Lights and themes are taken before `seen` is asked, so the culling mask does not hide
        // them. The first enabled directional light wins, but the last enabled theme.
        for (const auto& component : object.Components()) {
            if (auto* light = dynamic_cast<Light*>(component.get())) {
                if (!sun && light->Enabled() && light->type() == LightType::Directional)
                    sun = light;
            } else if (auto* theme = dynamic_cast<LevelTheme*>(component.get())) {
                if (theme->Enabled())
                    _items.theme = theme;
            }
            auto* renderer = dynamic_cast<Renderer*>(component.get());
            if (!seen || !renderer || !renderer->Enabled())
                continue;
            if (auto* mesh = dynamic_cast<MeshRenderer*>(renderer)) {
                if (!Outside(_frustum, mesh->GetBounds()))
                    _items.meshes.push_back(mesh);
            } else if (auto* label = dynamic_cast<WorldLabel*>(renderer))
                _items.labels.push_back(label);
            else if (auto* particles = dynamic_cast<ParticleSystem*>(renderer))
                _items.particles.push_back(particles);
            else if (auto* trail = dynamic_cast<TrailRenderer*>(renderer))
                _items.trails.push_back(trail);
            else if (auto* line = dynamic_cast<LineRenderer*>(renderer))
                _items.lines.push_back(line);
            else if (auto* shadow = dynamic_cast<BlobShadow*>(renderer))
                _items.shadows.push_back(shadow);
        }
        return true;
    });
    if (sun) {
        const Color& color = sun->GetColor();
        _items.sun = {sun->GetTransform().Forward(),
                      Vector3(color.r, color.g, color.b) * sun->Intensity()};
    } else {
        // A sun high behind the viewer's left shoulder, as a new scene starts with.
        _items.sun = {Mathf::Rotate(Mathf::Euler(50.0f, -30.0f, 0.0f), Mathf::Forward()),
                      Vector3(1.0f, 0.96f, 0.88f)};
    }
}

// Starts from defaults so that nothing of the last frame's theme remains. Reads `_view` and
// `_items.theme`, so it has to follow ViewOf and Collect.
void SceneRenderer::ApplyTheme() {
    _fog = Fog{};
    _fog.eye = _view.position;
    _skyColors = Sky{};
    if (const LevelTheme* theme = _items.theme) {
        _skyColors = {true, theme->SkyTop(), theme->SkyHorizon()};
        _fog.color = theme->FogColor();
        _fog.start = theme->FogStart();
        _fog.end = theme->FogEnd();
    }
}

void SceneRenderer::CullBeyondFog() {
    if (_fog.end <= _fog.start)
        return;
    // A mesh wholly past the fog's end would be drawn in the fog's colour over the sky of
    // the same colour: leave it out.
    const float limit = _fog.end * _fog.end;
    std::erase_if(_items.meshes, [&](const MeshRenderer* mesh) {
        Bounds box = mesh->GetBounds();
        // The box's point closest to the eye, or the eye itself when it is inside, which gives
        // distance 0. Squares are compared: with an end of 60, a point 70 away gives 4900 against
        // 3600 and the mesh goes.
        Vector3 nearest = glm::clamp(_view.position, box.min(), box.max());
        return Mathf::SqrMagnitude(nearest - _view.position) > limit;
    });
}

void SceneRenderer::Prepare(const Scene& scene, const Vector2& viewportSize, SpriteBatch& sprites,
                            TextureCache& textures) {
    _view = ViewOf(Camera::main(), viewportSize);
    _frustum = FrustumPlanes(_view.viewProjection);
    Collect(scene, _view.cullingMask);
    ApplyTheme();
    CullBeyondFog();
    RecordShadows(sprites, textures);
    RecordEffects(sprites, textures);
}

void SceneRenderer::RecordShadows(SpriteBatch& sprites, const TextureCache& textures) {
    _shadowPass = sprites.Begin(_view.viewProjection, true, true);
    for (const BlobShadow* shadow : _items.shadows) {
        BlobShadow::Patch patch = shadow->GetPatch();
        if (patch.opacity <= 0)
            continue;
        // Only the material's alpha is used: the patch is black, and opacity 0.5 with alpha 0.8
        // gives 0.4.
        Color color = MaterialColor(*shadow);
        sprites.AddQuad(textures.ShadowBlob(), patch.centre, patch.halfAcross, patch.halfAlong,
                        {0.0f, 0.0f, 0.0f, patch.opacity * color.a});
    }
}

void SceneRenderer::Draw(const Vector2& viewportSize, SpriteBatch& sprites,
                         TextureCache& textures) {
    _drawCalls = 0;
    const int spriteCallsBefore = sprites.DrawCalls();
    glViewport(0, 0, static_cast<GLsizei>(viewportSize.x), static_cast<GLsizei>(viewportSize.y));
    const Color& clear = _skyColors.shown ? _skyColors.horizon : _view.background;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    // glClear leaves the depth buffer alone while depth writes are off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);

    glEnable(GL_DEPTH_TEST);
    // Less or equal, because the sky lies at depth 1, the very value the buffer is cleared to.
    glDepthFunc(GL_LEQUAL);
    StartMeshes();
    glDisable(GL_BLEND);
    for (const MeshRenderer* mesh : _items.meshes) {
        // Transparent meshes wait until the solid ones are there to blend over. Collect empties
        // the list, so a second Draw without Prepare would hold them twice.
        if (IsTransparent(*mesh))
            _items.transparent.push_back(mesh);
        else
            DrawMesh(*mesh, textures);
    }
    // After the opaque meshes, at the far plane: only the pixels nothing covers are shaded.
    if (_skyColors.shown)
        DrawSky();

    sprites.SetFog(_fog);
    sprites.Draw(_shadowPass);

    // Depth along the view direction, measured at the object's position. Sorting it from far to
    // near lets nearer meshes blend over farther ones.
    auto distance = [&](const MeshRenderer* mesh) {
        return Mathf::Dot(mesh->GetTransform().Position() - _view.position, _view.forward);
    };
    std::sort(_items.transparent.begin(), _items.transparent.end(),
              [&](auto* a, auto* b) { return distance(a) > distance(b); });
    // DrawSky puts another program in use, so the mesh program is set up again; blend and depth
    // state is also set afresh rather than relied on.
    StartMeshes();
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque framebuffer stays opaque: 0.5 over 1 gives 0.5 +
    // 1 × 0.5 = 1, where the colour factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    // Still tested against depth but not written, so one transparent mesh does not block another.
    glDepthMask(GL_FALSE);
    for (const MeshRenderer* mesh : _items.transparent)
        DrawMesh(*mesh, textures);
    glDepthMask(GL_TRUE);

    sprites.Draw(_effectsPass);
    _drawCalls += sprites.DrawCalls() - spriteCallsBefore;
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::DrawSky() {
    _sky.Use();
    Matrix4 inverse = glm::inverse(_view.viewProjection);
    glUniformMatrix4fv(_skyUniforms.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(_skyUniforms.eye, 1, glm::value_ptr(_view.position));
    glUniform3f(_skyUniforms.top, _skyColors.top.r, _skyColors.top.g, _skyColors.top.b);
    glUniform3f(_skyUniforms.horizon, _skyColors.horizon.r, _skyColors.horizon.g,
                _skyColors.horizon.b);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glBindVertexArray(_skyVertexArray);
    // No buffer is read: the vertex shader makes the corners (-1, -1), (3, -1) and (-1, 3) from
    // gl_VertexID.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    ++_drawCalls;
}

// Sets what the meshes of a pass share, so it must run before DrawMesh, which adds the rest. The
// light direction is normalised because the shader uses it in a dot product as it is.
void SceneRenderer::StartMeshes() {
    const Sun& sun = _items.sun;
    _lit.Use();
    glUniformMatrix4fv(_uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(_view.viewProjection));
    glUniform3fv(_uniforms.lightDirection, 1, glm::value_ptr(Mathf::Normalized(sun.direction)));
    glUniform3fv(_uniforms.lightColor, 1, glm::value_ptr(sun.color));
    glUniform3fv(_uniforms.ambient, 1, glm::value_ptr(kAmbient));
    glUniform3fv(_uniforms.eye, 1, glm::value_ptr(_view.position));
    glUniform3f(_uniforms.fogColor, _fog.color.r, _fog.color.g, _fog.color.b);
    glUniform2f(_uniforms.fogRange, _fog.start, _fog.end);
}

const GlMesh& SceneRenderer::MeshFor(const MeshRenderer& mesh) {
    const std::shared_ptr<const MeshAsset>& model = mesh.GetMeshAsset();
    if (!model)
        return _meshes[static_cast<int>(mesh.Mesh())];
    // A model is uploaded the first time it is drawn and found again by its asset after that.
    auto found = _models.find(model);
    if (found == _models.end())
        found = _models.emplace(model, GlMesh(FromAsset(*model))).first;
    return found->second;
}

void SceneRenderer::DrawMesh(const MeshRenderer& mesh, TextureCache& textures) {
    Matrix4 model = mesh.GetTransform().LocalToWorldMatrix();
    // Keeps normals square to the surface under uneven scale: with x doubled, a slope's normal (1,
    // 1, 0) becomes (0.5, 1, 0), still at right angles to its stretched edge (2, -1, 0).
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(_uniforms.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(_uniforms.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));

    const Material* material = mesh.SharedMaterial();
    Color color = material ? material->GetColor() : Color{};
    glUniform4f(_uniforms.color, color.r, color.g, color.b, color.a);
    Vector2 scale = material ? material->MainTextureScale() : Vector2(1.0f);
    Vector2 offset = material ? material->MainTextureOffset() : Vector2(0.0f);
    // Scale in xy, offset in zw: u = 0.25 with scale 2 and offset 0.5 gives 1. The shader flips v
    // afterwards, as textures have v = 0 at their top.
    glUniform4f(_uniforms.uvTransform, scale.x, scale.y, offset.x, offset.y);

    const GlTexture* texture = nullptr;
    if (material && !material->MainTexture().empty())
        texture = textures.Sprite(material->MainTexture());
    glUniform1i(_uniforms.textured, texture ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    // With no texture, uTextured is 0 and the mesh shows its plain colour; white is bound so that
    // unit 0 does not keep the texture of an earlier mesh.
    glBindTexture(GL_TEXTURE_2D, texture ? texture->id() : _white.id());
    MeshFor(mesh).Draw();
    ++_drawCalls;
}

}  // namespace Platform::Sdl
