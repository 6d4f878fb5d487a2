/*
 * Turns a finger position into an input vector and places the handle to match. Press and drag
 * share one path: the offset is measured on screen, limited by HandleInput, and then drawn by
 * PlaceHandle from the stored input. The release skips the measuring and stores zero.
 */
#include "flow/input/Joystick.h"

#include <glm/geometric.hpp>

#include "platform/core/FieldVisitor.h"
#include "platform/ui/RectTransform.h"

namespace Brisa::Game {

using Platform::PointerEventData;
using Platform::Vector2;

namespace {
const Vector2 kCentre{0.5f, 0.5f};
}  // namespace

void Joystick::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "handleRange", _handleRange);
    Platform::Field(visitor, "deadZone", _deadZone);
    Platform::Field(visitor, "background", _background);
    Platform::Field(visitor, "handle", _handle);
}

void Joystick::Start() {
    if (Platform::RectTransform* background = _background.Get())
        background->SetPivot(kCentre);
    if (Platform::RectTransform* handle = _handle.Get()) {
        // With anchors and pivot all at the middle, an anchored position of zero puts the handle's
        // centre on its parent's centre, and PlaceHandle can use plain offsets from there.
        handle->SetAnchors(kCentre, kCentre);
        handle->SetPivot(kCentre);
        handle->SetAnchoredPosition(Vector2(0.0f));
    }
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
    OnDrag(eventData);
}

void Joystick::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Joystick::OnDrag(PointerEventData& eventData) {
    Platform::RectTransform* background = _background.Get();
    if (!background)
        return;
    Platform::Rect onScreen = background->GetScreenRect();
    Vector2 radius = onScreen.size() * 0.5f;
    // A background with no width or height would make the division below fail, so the input keeps
    // its last value.
    if (radius.x <= 0 || radius.y <= 0)
        return;
    // Both sides are in screen units, so the result is free of scale: centre (200, 200), radius
    // 100 and a finger at (260, 280) give (0.6, 0.8).
    HandleInput((eventData.position - onScreen.Center()) / radius);
    PlaceHandle();
}

void Joystick::OnPointerUp(PointerEventData&) {
    _input = Vector2(0.0f);
    PlaceHandle();
}

void Joystick::HandleInput(const Vector2& raw) {
    float magnitude = glm::length(raw);
    if (magnitude <= _deadZone) {
        _input = Vector2(0.0f);
    } else {
        // Only the length is cut, the direction stays: (3, 4) has length 5 and becomes (0.6, 0.8).
        // Values just above the dead zone are not rescaled, so the input jumps from zero to about
        // that length.
        _input = magnitude > 1.0f ? raw / magnitude : raw;
    }
}

void Joystick::PlaceHandle() {
    Platform::RectTransform* handle = _handle.Get();
    Platform::RectTransform* background = _background.Get();
    if (!handle || !background)
        return;
    // The local rectangle is used here, not the screen one, because the anchored position is in
    // local units.
    Vector2 radius = background->GetRect().size() * 0.5f;
    handle->SetAnchoredPosition(_input * radius * _handleRange);
}

}  // namespace Brisa::Game
