/*
 * Edits a line's points and reports them in world space. GetBounds goes through WorldPosition, so
 * it is right for local lines too.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"

namespace Platform {

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < PositionCount())
        _positions[index] = position;
}

Vector3 LineRenderer::WorldPosition(int index) const {
    // Unlike SetPosition, a bad index throws here.
    const Vector3& point = _positions.at(index);
    return _useWorldSpace ? point : GetTransform().TransformPoint(point);
}

Bounds LineRenderer::GetBounds() const {
    if (_positions.empty())
        return Renderer::GetBounds();
    // Starting from the first point keeps the world origin out of the box.
    Bounds box{WorldPosition(0), Vector3(0)};
    for (int i = 1; i < PositionCount(); ++i)
        box.Encapsulate(WorldPosition(i));
    // Adds the width to the full size, so half of it on each side.
    box.Expand(_width);
    return box;
}

void LineRenderer::Reflect(FieldVisitor& visitor) {
    Renderer::Reflect(visitor);
    Field(visitor, "positions", _positions);
    Field(visitor, "useWorldSpace", _useWorldSpace);
    Field(visitor, "loop", _loop);
    Field(visitor, "width", _width);
    Field(visitor, "color", _color);
}

}  // namespace Platform
