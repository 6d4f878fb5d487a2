// SceneRenderer's blended pass: world labels, particles, trails and lines, recorded into
// the frame's sprite batch.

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
    const Material* material = renderer.SharedMaterial();
    return material ? material->GetColor() : Color{};
}

// A strip `width` wide through the points, turned to face the eye along its length.
void AppendRibbon(std::vector<SpriteVertex>& out, const std::vector<Vector3>& points,
                  const std::vector<Color>& colors, float width, const Vector3& eye) {
    const std::size_t count = points.size();
    // A single point has no direction to run in, so it gives nothing.
    if (count < 2)
        return;
    // Stands in where no side can be computed: equal points, or a ribbon running straight at the
    // eye, make the cross product zero. The last good side is then used again, and before there is
    // one, this upright one.
    Vector3 previousSide{0, width * 0.5f, 0};
    auto sideAt = [&](std::size_t i) {
        // From the point before to the point after, so the side at a bend lies between those of
        // its two segments; the end points use their one segment. Of 3 points, the middle one
        // takes points[2] - points[0].
        Vector3 tangent = points[std::min(i + 1, count - 1)] - points[i > 0 ? i - 1 : 0];
        Vector3 side = Mathf::Normalized(Mathf::Cross(tangent, eye - points[i])) * (width * 0.5f);
        if (Mathf::SqrMagnitude(side) > 0)
            previousSide = side;
        return previousSide;
    };
    // The side at the end of one segment is carried over as the start of the next, so neighbouring
    // quads share an edge and bends show no gap.
    Vector3 side = sideAt(0);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        Vector3 nextSide = sideAt(i + 1);
        SpriteVertex a{points[i] - side, {0, 1}, colors[i]};
        SpriteVertex b{points[i] + side, {0, 0}, colors[i]};
        SpriteVertex c{points[i + 1] + nextSide, {1, 0}, colors[i + 1]};
        SpriteVertex d{points[i + 1] - nextSide, {1, 1}, colors[i + 1]};
        out.insert(out.end(), {a, b, c, a, c, d});
        side = nextSide;
    }
}

}  // namespace

// Prepare calls this after Collect; Draw plays the pass back later through `_effectsPass`. The
// kinds are recorded one after the other, with no sorting by depth among them.
void SceneRenderer::RecordEffects(SpriteBatch& sprites, TextureCache& textures) {
    _effectsPass = sprites.Begin(_view.viewProjection, true, true);
    const AtlasRegion& dot = textures.Dot();
    for (const ParticleSystem* system : _items.particles) {
        Color tint = MaterialColor(*system);
        for (const Particle& particle : system->Particles()) {
            float half = particle.size * 0.5f;
            sprites.AddQuad(dot, system->WorldPosition(particle), _view.right * half,
                            _view.up * half, Multiply(particle.color, tint));
        }
    }
    for (const TrailRenderer* trail : _items.trails) {
        _ribbonPoints.clear();
        _ribbonColors.clear();
        Color base = Multiply(trail->GetColor(), MaterialColor(*trail));
        for (const TrailPoint& point : trail->Points()) {
            _ribbonPoints.push_back(point.position);
            Color faded = base;
            // Full alpha at age 0, none at the trail's time: age 0.5 of 2 leaves 0.75. The test
            // keeps a time of 0 from dividing.
            faded.a *= trail->time() > 0 ? Mathf::Clamp01(1.0f - point.age / trail->time()) : 0.0f;
            _ribbonColors.push_back(faded);
        }
        _ribbonVertices.clear();
        AppendRibbon(_ribbonVertices, _ribbonPoints, _ribbonColors, trail->Width(), _view.position);
        sprites.Add(0, _ribbonVertices.data(), _ribbonVertices.size());
    }
    for (const LineRenderer* line : _items.lines) {
        _ribbonPoints.clear();
        for (int i = 0; i < line->PositionCount(); ++i)
            _ribbonPoints.push_back(line->WorldPosition(i));
        // Closing needs a third point; with two, the ribbon would only run back over itself. Four
        // points become five and give four segments.
        if (line->Loop() && _ribbonPoints.size() > 2)
            _ribbonPoints.push_back(_ribbonPoints.front());
        // Done after the loop is closed, since AppendRibbon reads one colour for each point.
        _ribbonColors.assign(_ribbonPoints.size(),
                             Multiply(line->GetColor(), MaterialColor(*line)));
        _ribbonVertices.clear();
        AppendRibbon(_ribbonVertices, _ribbonPoints, _ribbonColors, line->Width(), _view.position);
        sprites.Add(0, _ribbonVertices.data(), _ribbonVertices.size());
    }
    for (const WorldLabel* label : _items.labels)
        AddLabel(sprites, *label, textures);
}

void SceneRenderer::AddLabel(SpriteBatch& sprites, const WorldLabel& label,
                             TextureCache& textures) {
    TextStyle style;
    style.pixelSize = kLabelPixelSize;
    style.bold = true;
    style.align = TextAlign::Center;
    const TextureCache::TextTexture* text = textures.Text(label.text(), style);
    if (!text)
        return;
    const Transform& transform = label.GetTransform();
    // A label that faces the camera takes its axes from the view and ignores its own rotation, but
    // keeps its scale and position.
    Vector3 right = label.FaceCamera() ? _view.right : transform.Right();
    Vector3 up = label.FaceCamera() ? _view.up : transform.Up();
    Vector3 scale = transform.LossyScale();
    const AtlasRegion& region = text->region;
    // The label's size is the height of one line; the object's scale stretches it.
    float perPixel = label.size() / static_cast<float>(std::max(text->lineHeight, 1));
    // World units per texture pixel times the region's pixels: size 0.5 with a line of 80 pixels
    // gives 0.00625, so a region of 320 × 160 becomes 2 × 1 at scale 1.
    float height = region.height * perPixel * scale.y;
    float width = region.width * perPixel * scale.x;
    sprites.AddQuad(region, transform.Position(), right * (width * 0.5f), up * (height * 0.5f),
                    Multiply(label.GetColor(), MaterialColor(label)));
}

}  // namespace Platform::Sdl
