// SceneRenderer's blended pass: world labels, particles, trails and lines, all through
// the sprite batch.

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/WorldLabel.h"
#include "platform/sdl/SceneRenderer.h"

namespace Platform::Sdl {
namespace {

// World labels are rasterised at this size and scaled in the world: large enough to
// stay sharp when a label fills a good part of a phone screen.
constexpr int kLabelPixelSize = 64;

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color MaterialColor(const Renderer& renderer) {
    const Material* material = renderer.sharedMaterial();
    return material ? material->color() : Color{};
}

// A strip `width` wide through the points, turned to face the eye along its length.
void AppendRibbon(std::vector<SpriteVertex>& out, const std::vector<Vector3>& points,
                  const std::vector<Color>& colors, float width, const Vector3& eye) {
    const std::size_t count = points.size();
    if (count < 2)
        return;
    std::vector<Vector3> sides(count);
    Vector3 previous{0, width * 0.5f, 0};
    for (std::size_t i = 0; i < count; ++i) {
        Vector3 tangent = points[std::min(i + 1, count - 1)] - points[i > 0 ? i - 1 : 0];
        Vector3 side = Mathf::Normalized(Mathf::Cross(tangent, eye - points[i])) * (width * 0.5f);
        sides[i] = Mathf::SqrMagnitude(side) > 0 ? side : previous;
        previous = sides[i];
    }
    for (std::size_t i = 0; i + 1 < count; ++i) {
        SpriteVertex a{points[i] - sides[i], {0, 1}, colors[i]};
        SpriteVertex b{points[i] + sides[i], {0, 0}, colors[i]};
        SpriteVertex c{points[i + 1] + sides[i + 1], {1, 0}, colors[i + 1]};
        SpriteVertex d{points[i + 1] - sides[i + 1], {1, 1}, colors[i + 1]};
        out.insert(out.end(), {a, b, c, a, c, d});
    }
}

void AddTrail(SpriteBatch& sprites, const TrailRenderer& trail, const Vector3& eye) {
    std::vector<Vector3> points;
    std::vector<Color> colors;
    Color base = Multiply(trail.color(), MaterialColor(trail));
    for (const TrailPoint& point : trail.points()) {
        points.push_back(point.position);
        Color faded = base;
        faded.a *= trail.time() > 0 ? Mathf::Clamp01(1.0f - point.age / trail.time()) : 0.0f;
        colors.push_back(faded);
    }
    std::vector<SpriteVertex> vertices;
    AppendRibbon(vertices, points, colors, trail.width(), eye);
    sprites.Add(0, vertices.data(), vertices.size());
}

void AddLine(SpriteBatch& sprites, const LineRenderer& line, const Vector3& eye) {
    std::vector<Vector3> points;
    for (int i = 0; i < line.positionCount(); ++i)
        points.push_back(line.WorldPosition(i));
    if (line.loop() && points.size() > 2)
        points.push_back(points.front());
    std::vector<Color> colors(points.size(), Multiply(line.color(), MaterialColor(line)));
    std::vector<SpriteVertex> vertices;
    AppendRibbon(vertices, points, colors, line.width(), eye);
    sprites.Add(0, vertices.data(), vertices.size());
}

}  // namespace

void SceneRenderer::DrawEffects(const Items& items, const View& view, SpriteBatch& sprites,
                                TextureCache& textures) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    sprites.Begin(view.viewProjection);

    for (const ParticleSystem* system : items.particles) {
        Color tint = MaterialColor(*system);
        for (const Particle& particle : system->particles()) {
            float half = particle.size * 0.5f;
            sprites.AddQuad(_dot.id(), system->WorldPosition(particle), view.right * half,
                            view.up * half, Multiply(particle.color, tint));
        }
    }
    for (const TrailRenderer* trail : items.trails)
        AddTrail(sprites, *trail, view.position);
    for (const LineRenderer* line : items.lines)
        AddLine(sprites, *line, view.position);
    for (const WorldLabel* label : items.labels)
        AddLabel(sprites, *label, view, textures);

    sprites.Flush();
    _drawCalls += sprites.drawCalls();
    glDepthMask(GL_TRUE);
}

void SceneRenderer::AddLabel(SpriteBatch& sprites, const WorldLabel& label, const View& view,
                             TextureCache& textures) {
    TextStyle style;
    style.pixelSize = kLabelPixelSize;
    style.align = TextAlign::Center;
    const TextureCache::TextTexture* text = textures.Text(label.text(), style);
    if (!text)
        return;
    const Transform& transform = label.transform();
    Vector3 right = label.faceCamera() ? view.right : transform.right();
    Vector3 up = label.faceCamera() ? view.up : transform.up();
    float height = label.size() * text->texture.height() / std::max(text->lineHeight, 1);
    float width = height * text->texture.width() / std::max(text->texture.height(), 1);
    sprites.AddQuad(text->texture.id(), transform.position(), right * (width * 0.5f),
                    up * (height * 0.5f), Multiply(label.color(), MaterialColor(label)));
}

}  // namespace Platform::Sdl
