/*
 * Maintains a list of world positions that trails a moving object. Each Advance ages the points,
 * drops expired ones from the front and may then append the current position at the back; that
 * order lets expiry stop at the first live point.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Platform {
namespace {
// Ages are floats summed frame by frame; a point laid `time` ago goes in that frame.
constexpr float kAgeTolerance = 1e-4f;
}  // namespace

void TrailRenderer::Advance(float deltaTime) {
    for (TrailPoint& point : _points)
        point.age += deltaTime;
    // Points are laid in order, so the expired ones are at the front.
    auto firstLive = std::find_if(_points.begin(), _points.end(), [this](const TrailPoint& point) {
        return point.age + kAgeTolerance < _time;
    });
    // When no point is live, firstLive is the end and the whole list goes.
    _points.erase(_points.begin(), firstLive);
    if (!_emitting)
        return;
    Vector3 position = GetTransform().Position();
    // Distance is measured from the last laid point, not the last frame, so slow movement adds up:
    // at 0.04 a frame and a minimum of 0.1, the third frame lays a point.
    if (_points.empty() ||
        Mathf::Distance(_points.back().position, position) >= _minVertexDistance) {
        _points.push_back({position, 0});
    }
}

Bounds TrailRenderer::GetBounds() const {
    if (_points.empty())
        return Renderer::GetBounds();
    Bounds box{_points.front().position, Vector3(0)};
    for (const TrailPoint& point : _points)
        box.Encapsulate(point.position);
    box.Expand(_width);
    return box;
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    constexpr float kFramesPerSecond = 60;
    // The default time of 1 gives 62. The cap below limits only the reservation, not the trail's
    // length.
    const float points = std::ceil(std::max(0.0f, _time) * kFramesPerSecond) + 2;
    _points.reserve(static_cast<std::size_t>(std::min(points, 4096.0f)));
}

void TrailRenderer::LateUpdate() {
    Advance(Time::DeltaTime());
}

void TrailRenderer::Reflect(FieldVisitor& visitor) {
    Renderer::Reflect(visitor);
    Field(visitor, "emitting", _emitting);
    Field(visitor, "time", _time);
    Field(visitor, "width", _width);
    Field(visitor, "color", _color);
    Field(visitor, "minVertexDistance", _minVertexDistance);
}

}  // namespace Platform
