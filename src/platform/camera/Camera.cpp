/*
 * Finds the active cameras and converts points between world, view, viewport and screen space.
 * Enabled cameras sit in one shared list, from which main() picks. World points go through the
 * inverse of the camera's pose and then the projection; the way back rebuilds a view-space point
 * from its depth and applies the pose, without inverting the projection. View space is
 * left-handed, with z growing forward.
 */
#include "platform/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Screen.h"

namespace Platform {
namespace {

// Cameras register themselves while enabled and active, so finding the main camera
// does not walk the scene every time game code asks for it.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// The comparison is strict, so among cameras of equal depth the one enabled first wins. Gives null
// when none qualifies.
Camera* Deepest(bool taggedOnly) {
    Camera* best = nullptr;
    for (Camera* camera : EnabledCameras()) {
        if (taggedOnly && !camera->CompareTag(Camera::kMainCameraTag))
            continue;
        if (!best || camera->Depth() > best->Depth())
            best = camera;
    }
    return best;
}

}  // namespace

// Any tagged camera wins over an untagged one, whatever their depths; the tag is ignored only when
// no enabled camera has it.
Camera* Camera::main() {
    Camera* tagged = Deepest(true);
    return tagged ? tagged : Deepest(false);
}

// This is the live list: enabling or disabling a camera during a loop over it invalidates the
// loop's iterators.
const std::vector<Camera*>& Camera::AllCameras() {
    return EnabledCameras();
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

float Camera::Aspect() const {
    // An aspect of 0 or below means that it follows the screen.
    return _aspect > 0 ? _aspect : static_cast<float>(Screen::Width()) / Screen::Height();
}

int Camera::PixelWidth() const {
    return Screen::Width();
}

int Camera::PixelHeight() const {
    return Screen::Height();
}

Matrix4 Camera::CameraToWorldMatrix() const {
    // The object's own scale is left out, so scaling it does not stretch the view.
    return Mathf::TRS(GetTransform().Position(), GetTransform().Rotation(), Vector3(1.0f));
}

Matrix4 Camera::WorldToCameraMatrix() const {
    return glm::inverse(CameraToWorldMatrix());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (_orthographic) {
        // The size is half the visible height: size 5 at aspect 2 shows 20 units across and 10 up.
        float halfWidth = _orthographicSize * Aspect();
        return glm::orthoLH_NO(-halfWidth, halfWidth, -_orthographicSize, _orthographicSize,
                               _nearClipPlane, _farClipPlane);
    }
    return glm::perspectiveLH_NO(_fieldOfView * Mathf::Deg2Rad, Aspect(), _nearClipPlane,
                                 _farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector4 view = WorldToCameraMatrix() * Vector4(world, 1.0f);
    Vector4 clip = ProjectionMatrix() * view;
    // A point in the camera's own plane has no projection; keep the result finite.
    float w = clip.w != 0.0f ? clip.w : 1e-7f;
    // Maps -1..1 to 0..1: clip.x 5 with w 10 gives 0.75. The z is the distance along the view
    // direction, not a depth buffer value, and it is what ViewportToWorldPoint expects back.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * PixelWidth(), viewport.y * PixelHeight(), viewport.z};
}

// Undoes the projection for a known depth z, taking x and y in -1..1.
Vector3 Camera::ViewPointAt(float ndcX, float ndcY, float z) const {
    if (_orthographic)
        return {ndcX * _orthographicSize * Aspect(), ndcY * _orthographicSize, z};
    // The view widens with distance: at 90 degrees and z 10 the half height is 10.
    float halfHeight = z * std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f);
    return {ndcX * halfHeight * Aspect(), ndcY * halfHeight, z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    Vector3 view = ViewPointAt(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f, viewport.z);
    return Mathf::MultiplyPoint(CameraToWorldMatrix(), view);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint({screen.x / PixelWidth(), screen.y / PixelHeight(), screen.z});
}

// The ray starts on the near plane, not at the camera. Orthographic rays all run parallel to the
// view, while perspective rays spread out from the camera's position.
Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
    Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, _nearClipPlane});
    Vector3 direction = _orthographic ? GetTransform().Forward()
                                      : Mathf::Normalized(origin - GetTransform().Position());
    return {origin, direction};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    return ViewportPointToRay({screen.x / PixelWidth(), screen.y / PixelHeight()});
}

void Camera::Reflect(FieldVisitor& visitor) {
    Field(visitor, "fieldOfView", _fieldOfView);
    Field(visitor, "nearClipPlane", _nearClipPlane);
    Field(visitor, "farClipPlane", _farClipPlane);
    Field(visitor, "orthographic", _orthographic);
    Field(visitor, "orthographicSize", _orthographicSize);
    Field(visitor, "depth", _depth);
    Field(visitor, "backgroundColor", _backgroundColor);
    Field(visitor, "cullingMask", _cullingMask);
}

}  // namespace Platform
