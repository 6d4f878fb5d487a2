#pragma once
// A ribbon behind a moving object: a polyline of the object's recent world positions,
// each of which fades out `time` seconds after it was laid.
//
// Each LateUpdate (scaled time, after the frame's movement) every point ages and those
// older than `time` go; then, while emitting, the object's position is added when it is
// at least minVertexDistance from the newest point (or when there is none). So nothing is
// laid while emitting is off, and what was laid fades as usual. A trail that is disabled
// (or whose object is deactivated) is cleared, so a pooled object does not drag a streak
// from its old place; call Clear after teleporting an object that keeps its trail on.

#include <vector>

#include "platform/render/Renderer.h"
#include "platform/resources/ComponentRegistry.h"

namespace Platform {

struct TrailPoint {
    Vector3 position{0, 0, 0};
    float age = 0;  // seconds since it was laid
};

class TrailRenderer : public Renderer {
public:
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    // Seconds a point lives.
    float time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }

    // Oldest first.
    const std::vector<TrailPoint>& Points() const { return _points; }
    int PositionCount() const { return static_cast<int>(_points.size()); }
    Vector3 GetPosition(int index) const { return _points.at(index).position; }
    void Clear() { _points.clear(); }

    // What LateUpdate does with the frame's time.
    void Advance(float deltaTime);

    Bounds GetBounds() const override;
    // Makes room for a full trail at 60 frames a second (at most one point a frame), so a
    // pooled object laying its trail again allocates nothing.
    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void LateUpdate() override;
    void Reflect(FieldVisitor& visitor) override;

private:
    bool _emitting = true;
    float _time = 1;
    float _width = 0.2f;
    Color _color;
    float _minVertexDistance = 0.1f;
    std::vector<TrailPoint> _points;
};

inline const Platform::ComponentType<TrailRenderer> kTrailRendererComponentType{"TrailRenderer"};

}  // namespace Platform
