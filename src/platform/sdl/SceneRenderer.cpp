#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/WorldLabel.h"

namespace Platform::Sdl {
namespace {

constexpr const char* kLitVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vNormal = uNormalMatrix * aNormal;
    vec2 uv = aUv * uUvTransform.xy + uUvTransform.zw;
    vUv = vec2(uv.x, 1.0 - uv.y);
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

constexpr const char* kLitFragmentShader = R"(
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec3 normal = normalize(vNormal);
    float diffuse = max(dot(normal, -uLightDirection), 0.0);
    vec4 base = texture(uTexture, vUv) * uColor;
    fragColor = vec4(base.rgb * (uAmbient + uLightColor * diffuse), base.a);
}
)";

const Vector3 kAmbient{0.38f, 0.40f, 0.45f};

Color MaterialColor(const Renderer& renderer) {
    const Material* material = renderer.sharedMaterial();
    return material ? material->color() : Color{};
}

// White with an alpha that falls off smoothly from the centre to the rim.
RgbaImage SoftDot() {
    constexpr int kSize = 32;
    RgbaImage dot(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            Vector2 offset = (Vector2(x, y) + 0.5f) / (kSize * 0.5f) - 1.0f;
            float alpha = Mathf::Clamp01(1.0f - glm::length(offset));
            std::uint8_t* pixel = dot.Pixel(x, y);
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = static_cast<std::uint8_t>(std::sqrt(alpha) * 255.0f);
        }
    }
    return dot;
}

bool IsTransparent(const MeshRenderer& mesh) {
    return MaterialColor(mesh).a < 1.0f;
}

}  // namespace

bool SceneRenderer::Init(bool gles) {
    if (!_lit.Build("lit", kLitVertexShader, kLitFragmentShader, gles))
        return false;
    _uniforms.model = _lit.Uniform("uModel");
    _uniforms.viewProjection = _lit.Uniform("uViewProjection");
    _uniforms.normalMatrix = _lit.Uniform("uNormalMatrix");
    _uniforms.uvTransform = _lit.Uniform("uUvTransform");
    _uniforms.color = _lit.Uniform("uColor");
    _uniforms.lightDirection = _lit.Uniform("uLightDirection");
    _uniforms.lightColor = _lit.Uniform("uLightColor");
    _uniforms.ambient = _lit.Uniform("uAmbient");
    _lit.Use();
    glUniform1i(_lit.Uniform("uTexture"), 0);
    {
        // A camera as it is made, for its settings only; made here, once, so that drawing
        // never creates objects.
        const Camera defaults;
        _defaultLens = {defaults.fieldOfView(), defaults.nearClipPlane(), defaults.farClipPlane(),
                        defaults.backgroundColor()};
    }
    RgbaImage white(1, 1);
    white.pixels = {255, 255, 255, 255};
    _white = GlTexture(white);
    _dot = GlTexture(SoftDot());
    for (int kind = 0; kind < static_cast<int>(_meshes.size()); ++kind)
        _meshes[kind] = GlMesh(BuildPrimitive(static_cast<PrimitiveMesh>(kind)));
    return true;
}

SceneRenderer::View SceneRenderer::ViewOf(const Camera* camera, const Vector2& viewportSize) const {
    View view;
    if (!camera) {
        float aspect = viewportSize.x / std::max(viewportSize.y, 1.0f);
        view.viewProjection =
            glm::perspectiveLH_NO(_defaultLens.fieldOfView * Mathf::Deg2Rad, aspect,
                                  _defaultLens.nearClip, _defaultLens.farClip);
        view.background = _defaultLens.background;
        return view;
    }
    view.viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    const Transform& transform = camera->transform();
    view.position = transform.position();
    view.right = transform.right();
    view.up = transform.up();
    view.forward = transform.forward();
    view.cullingMask = camera->cullingMask();
    view.background = camera->backgroundColor();
    return view;
}

SceneRenderer::Items SceneRenderer::Collect(const Scene& scene, int cullingMask) {
    Items items;
    const Light* sun = nullptr;
    scene.ForEachObject([&](GameObject& object) {
        if (!object.activeInHierarchy())
            return true;
        bool seen = object.layer() < 0 || object.layer() > 31 ||
                    (static_cast<unsigned>(cullingMask) >> object.layer()) & 1u;
        for (const auto& component : object.components()) {
            if (auto* light = dynamic_cast<Light*>(component.get())) {
                if (!sun && light->enabled() && light->type() == LightType::Directional)
                    sun = light;
            }
            auto* renderer = dynamic_cast<Renderer*>(component.get());
            if (!seen || !renderer || !renderer->enabled())
                continue;
            if (auto* mesh = dynamic_cast<MeshRenderer*>(renderer))
                items.meshes.push_back(mesh);
            else if (auto* label = dynamic_cast<WorldLabel*>(renderer))
                items.labels.push_back(label);
            else if (auto* particles = dynamic_cast<ParticleSystem*>(renderer))
                items.particles.push_back(particles);
            else if (auto* trail = dynamic_cast<TrailRenderer*>(renderer))
                items.trails.push_back(trail);
            else if (auto* line = dynamic_cast<LineRenderer*>(renderer))
                items.lines.push_back(line);
        }
        return true;
    });
    if (sun) {
        const Color& color = sun->color();
        items.sun = {sun->transform().forward(),
                     Vector3(color.r, color.g, color.b) * sun->intensity()};
    } else {
        // A sun high behind the viewer's left shoulder, as a new scene starts with.
        items.sun = {Mathf::Rotate(Mathf::Euler(50.0f, -30.0f, 0.0f), Mathf::Forward()),
                     Vector3(1.0f, 0.96f, 0.88f)};
    }
    return items;
}

void SceneRenderer::Draw(const Scene& scene, const Vector2& viewportSize, SpriteBatch& sprites,
                         TextureCache& textures) {
    _drawCalls = 0;
    View view = ViewOf(Camera::main(), viewportSize);
    glViewport(0, 0, static_cast<GLsizei>(viewportSize.x), static_cast<GLsizei>(viewportSize.y));
    glClearColor(view.background.r, view.background.g, view.background.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    Items items = Collect(scene, view.cullingMask);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    DrawMeshes(items.meshes, view, items.sun, textures);
    DrawEffects(items, view, sprites, textures);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::DrawMeshes(const std::vector<MeshRenderer*>& meshes, const View& view,
                               const Sun& sun, TextureCache& textures) {
    _lit.Use();
    glUniformMatrix4fv(_uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(_uniforms.lightDirection, 1, glm::value_ptr(Mathf::Normalized(sun.direction)));
    glUniform3fv(_uniforms.lightColor, 1, glm::value_ptr(sun.color));
    glUniform3fv(_uniforms.ambient, 1, glm::value_ptr(kAmbient));

    std::vector<const MeshRenderer*> transparent;
    glDisable(GL_BLEND);
    for (const MeshRenderer* mesh : meshes) {
        if (IsTransparent(*mesh))
            transparent.push_back(mesh);
        else
            DrawMesh(*mesh, textures);
    }
    auto distance = [&](const MeshRenderer* mesh) {
        return Mathf::Dot(mesh->transform().position() - view.position, view.forward);
    };
    std::sort(transparent.begin(), transparent.end(),
              [&](auto* a, auto* b) { return distance(a) > distance(b); });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const MeshRenderer* mesh : transparent)
        DrawMesh(*mesh, textures);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::DrawMesh(const MeshRenderer& mesh, TextureCache& textures) {
    Matrix4 model = mesh.transform().localToWorldMatrix();
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(_uniforms.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(_uniforms.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));

    const Material* material = mesh.sharedMaterial();
    Color color = material ? material->color() : Color{};
    glUniform4f(_uniforms.color, color.r, color.g, color.b, color.a);
    Vector2 scale = material ? material->mainTextureScale() : Vector2(1.0f);
    Vector2 offset = material ? material->mainTextureOffset() : Vector2(0.0f);
    glUniform4f(_uniforms.uvTransform, scale.x, scale.y, offset.x, offset.y);

    const GlTexture* texture = nullptr;
    if (material && !material->mainTexture().empty())
        texture = textures.Sprite(material->mainTexture());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->id() : _white.id());
    _meshes[static_cast<int>(mesh.mesh())].Draw();
    ++_drawCalls;
}

}  // namespace Platform::Sdl
