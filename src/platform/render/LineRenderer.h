#pragma once
// A polyline of fixed points (an aim line, a lane marker), in world space or in the
// object's local frame.

#include <algorithm>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/resources/ComponentRegistry.h"

namespace Platform {

class LineRenderer : public Renderer {
public:
    const std::vector<Vector3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // Grows with points at the origin, or drops points from the end.
    void SetPositionCount(int count) { _positions.resize(std::max(0, count)); }
    // Ignored (no change) when the index is out of range.
    void SetPosition(int index, const Vector3& position);
    // The point in world space, whichever space the line keeps.
    Vector3 WorldPosition(int index) const;

    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    // Whether the last point joins the first.
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    Bounds GetBounds() const override;
    void Reflect(FieldVisitor& visitor) override;

private:
    std::vector<Vector3> _positions;
    bool _useWorldSpace = true;
    bool _loop = false;
    float _width = 0.1f;
    Color _color;
};

inline const Platform::ComponentType<LineRenderer> kLineRendererComponentType{"LineRenderer"};

}  // namespace Platform
