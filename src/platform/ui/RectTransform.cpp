/*
 * Works out a UI rectangle from its anchors, pivot and sizeDelta on each read, and stores only the
 * resulting pivot position in the base Transform's local position. Reads climb the parent chain
 * through ParentRect and GetRect, so a parent's resize shows in its children's sizes at once.
 * Stored positions do not follow by themselves, so layout setters go through ChangeLayout, which
 * records anchored positions, applies the change and puts the positions back. The screen-space
 * methods push the local rectangle through the full transform, and hit tests bring the point the
 * other way.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace Platform {
namespace {

Vector2 XY(const Vector3& v) {
    return {v.x, v.y};
}

// Starting from the first corner rather than from zero keeps the origin out of the bounds. For a
// rotated rectangle the result is the larger upright box around it.
Rect BoundsOf(const Vector3 corners[4]) {
    Vector2 min = XY(corners[0]);
    Vector2 max = min;
    for (int i = 1; i < 4; ++i) {
        min = glm::min(min, XY(corners[i]));
        max = glm::max(max, XY(corners[i]));
    }
    return Rect::MinMax(min, max);
}

}  // namespace

// ---- layout ----------------------------------------------------------------------

Rect RectTransform::ParentRect() const {
    if (auto* parentRect = ComponentCast<RectTransform>(Parent()))
        return parentRect->GetRect();
    // With a zero size the anchors drop out of the sums: the child's size is its sizeDelta and its
    // reference point is the parent's origin.
    return {};
}

// With a parent 200 wide, anchors 0.25 to 0.75 and a sizeDelta of 10, the width is 200 * 0.5 + 10
// = 110; a pivot of 0.5 then puts the left edge at -55.
Rect RectTransform::GetRect() const {
    Vector2 size = ParentRect().size() * (_anchorMax - _anchorMin) + _sizeDelta;
    Vector2 min = -_pivot * size;
    return {min.x, min.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReferencePoint() const {
    Rect parentRect = ParentRect();
    // The parent rectangle's min is already relative to the parent's pivot, so the sum is in the
    // same space as the local position. Anchors 0.25 to 0.75 with pivot 0.5 give 0.5, the middle
    // of the parent.
    Vector2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return parentRect.min() + anchor * parentRect.size();
}

Vector2 RectTransform::AnchoredPosition() const {
    return XY(LocalPosition()) - AnchorReferencePoint();
}

// The inverse of AnchoredPosition under the current fields. It keeps z and skips the write when x
// and y already match.
void RectTransform::PlaceAt(const Vector2& anchoredPosition) {
    Vector2 local = anchoredPosition + AnchorReferencePoint();
    if (local != XY(LocalPosition()))
        SetLocalPosition({local.x, local.y, LocalPosition().z});
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    if (position != AnchoredPosition())
        PlaceAt(position);
}

// The walk stops at a child that is a plain Transform. Rectangles below such a child see a
// zero-size parent, so a layout change up here cannot shift their reference points.
void RectTransform::CollectAnchoredPositions(std::vector<KeptPosition>& out) {
    out.push_back({this, AnchoredPosition()});
    for (Transform* child : Children()) {
        if (auto* childRect = ComponentCast<RectTransform>(child))
            childRect->CollectAnchoredPositions(out);
    }
}

template <typename Change>
void RectTransform::ChangeLayout(Change&& change) {
    // Sizes are derived from the fields on every read, so once the fields change only
    // the stored local positions need to be put back where the anchors say.
    std::vector<KeptPosition> kept;
    // Must run before the change, because an anchored position is derived from the fields about to
    // be overwritten. If a parent with pivot 0.5 grows from 100 to 200 wide, a child anchored to
    // its right edge at -10 goes from local x 40 to 90.
    CollectAnchoredPositions(kept);
    change();
    for (const KeptPosition& entry : kept)
        entry.rect->PlaceAt(entry.anchoredPosition);
}

void RectTransform::SetLayout(const Vector2& anchorMin, const Vector2& anchorMax,
                              const Vector2& pivot, const Vector2& sizeDelta) {
    if (anchorMin == _anchorMin && anchorMax == _anchorMax && pivot == _pivot &&
        sizeDelta == _sizeDelta)
        return;
    ChangeLayout([&] {
        _anchorMin = anchorMin;
        _anchorMax = anchorMax;
        _pivot = pivot;
        _sizeDelta = sizeDelta;
    });
}

void RectTransform::SetAnchorMin(const Vector2& anchor) {
    SetAnchors(anchor, _anchorMax);
}

void RectTransform::SetAnchorMax(const Vector2& anchor) {
    SetAnchors(_anchorMin, anchor);
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    if (min == _anchorMin && max == _anchorMax)
        return;
    ChangeLayout([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}

void RectTransform::SetPivot(const Vector2& pivot) {
    if (pivot != _pivot)
        ChangeLayout([&] { _pivot = pivot; });
}

void RectTransform::SetSizeDelta(const Vector2& sizeDelta) {
    if (sizeDelta != _sizeDelta)
        ChangeLayout([&] { _sizeDelta = sizeDelta; });
}

// Solves the size formula for sizeDelta: for a size of 130 in a parent 200 wide with anchors half
// the width apart, it is 130 - 100 = 30. The other axis keeps its value.
void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    int i = axis == RectAxis::Horizontal ? 0 : 1;
    Vector2 sizeDelta = _sizeDelta;
    sizeDelta[i] = size - ParentRect().size()[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(sizeDelta);
}

// The anchor area's size cancels out of the corner's distance, which leaves only the sizeDelta
// share on this side of the pivot.
Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - _sizeDelta * _pivot;
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + _sizeDelta * (Vector2(1.0f) - _pivot);
}

// The size takes the change and the pivot moves by the share that holds the upper-right corner
// still. With pivot 0.5, sizeDelta 100 and position 0 the offsets are -50 and 50; setting the
// lower one to -30 gives sizeDelta 80 and position 10, so the upper stays at 50.
void RectTransform::SetOffsetMin(const Vector2& offset) {
    Vector2 change = offset - OffsetMin();
    Vector2 moved = AnchoredPosition() + change * (Vector2(1.0f) - _pivot);
    SetSizeDelta(_sizeDelta - change);
    SetAnchoredPosition(moved);
}

void RectTransform::SetOffsetMax(const Vector2& offset) {
    Vector2 change = offset - OffsetMax();
    Vector2 moved = AnchoredPosition() + change * _pivot;
    SetSizeDelta(_sizeDelta + change);
    SetAnchoredPosition(moved);
}

// ---- screen space ----------------------------------------------------------------

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    Rect local = GetRect();
    Matrix4 toWorld = LocalToWorldMatrix();
    const Vector2 points[4] = {
        local.min(), {local.XMin(), local.YMax()}, local.max(), {local.XMax(), local.YMin()}};
    for (int i = 0; i < 4; ++i)
        corners[i] = Mathf::MultiplyPoint(toWorld, {points[i].x, points[i].y, 0.0f});
}

Rect RectTransform::GetScreenRect() const {
    Vector3 corners[4];
    GetWorldCorners(corners);
    return BoundsOf(corners);
}

Rect RectTransform::GetCanvasRect() const {
    Canvas* root = RootCanvas();
    auto* rootRect = root ? ComponentCast<RectTransform>(&root->GetTransform()) : nullptr;
    if (!rootRect)
        return GetScreenRect();
    Vector3 corners[4];
    GetWorldCorners(corners);
    // Going into the root's local space takes out its scale and rotation, which turns pixels into
    // reference units.
    for (Vector3& corner : corners)
        corner = rootRect->InverseTransformPoint(corner);
    Rect bounds = BoundsOf(corners);
    // Local space starts at the root's pivot, so its lower-left corner is subtracted: a root 1080
    // wide with pivot 0.5 has its left edge at -540, which becomes 0.
    Vector2 origin = rootRect->GetRect().min();
    return {bounds.x - origin.x, bounds.y - origin.y, bounds.width, bounds.height};
}

Vector2 RectTransform::ScreenPointToLocalPoint(const Vector2& screenPoint) const {
    return XY(InverseTransformPoint({screenPoint.x, screenPoint.y, 0.0f}));
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) const {
    return GetRect().Contains(ScreenPointToLocalPoint(screenPoint));
}

Canvas* RectTransform::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* top = nullptr;
    // The walk does not stop at the first hit, so the last canvas found is the outermost one.
    for (const Transform* at = this; at; at = at->Parent()) {
        if (Canvas* found = at->GetComponent<Canvas>())
            top = found;
    }
    return top;
}

// ---- editor fields ---------------------------------------------------------------

void RectTransform::Reflect(FieldVisitor& visitor) {
    // The visitor works on copies so that edits pass through the setters. Writing the fields
    // directly would leave the stored local positions of this object and its children at their old
    // reference points.
    Vector2 anchorMin = _anchorMin;
    Vector2 anchorMax = _anchorMax;
    Vector2 pivot = _pivot;
    Vector2 sizeDelta = _sizeDelta;
    Vector2 position = AnchoredPosition();
    Field(visitor, "anchorMin", anchorMin);
    Field(visitor, "anchorMax", anchorMax);
    Field(visitor, "pivot", pivot);
    Field(visitor, "sizeDelta", sizeDelta);
    Field(visitor, "anchoredPosition", position);
    SetAnchors(anchorMin, anchorMax);
    SetPivot(pivot);
    SetSizeDelta(sizeDelta);
    SetAnchoredPosition(position);
}

}  // namespace Platform
