#pragma once
// A camera: where the 3D world is seen from, and the projections between world, screen
// and viewport that game code uses to put UI over world objects or to pick the world
// under a finger.
//
// Conventions: the world is left-handed, y up, z forward; the camera looks along its
// transform's forward (+z) with its up (+y) up and its right (+x) to the right of the
// screen. View space is the camera's own frame with that same handedness (z grows in
// front of the camera). Clip space is the usual one for OpenGL: x, y and z in -1..1
// after the divide, z = -1 at the near plane. Screen points are pixels, origin
// bottom-left, y up; viewport points are 0..1 over the screen. The camera always covers
// the whole screen; its aspect follows Screen unless set.
//
// Camera::main(): among enabled cameras on active objects, the one tagged "MainCamera"
// with the highest depth; when none is tagged, the one with the highest depth; null when
// there is no camera. Equal depths go to the camera that was enabled first.

#include <vector>

#include "platform/camera/Ray.h"
#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/resources/ComponentRegistry.h"

namespace Platform {

class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    static Camera* main();
    // Every enabled camera on an active object, in the order they were enabled.
    static const std::vector<Camera*>& AllCameras();

    // Vertical field of view in degrees (perspective only).
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = Mathf::Clamp(degrees, 0.01f, 179.0f); }
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the view's height in world units (orthographic only).
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Cameras draw in increasing depth; the highest is drawn last, on top.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    const Color& BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
    // Bit per layer of what it draws; every layer by default.
    int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }

    // Width over height: the screen's unless set; ResetAspect goes back to the screen's.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0; }
    int PixelWidth() const;
    int PixelHeight() const;

    // World to view space (the inverse of the camera's position and rotation; its scale
    // does not count).
    Matrix4 WorldToCameraMatrix() const;
    Matrix4 CameraToWorldMatrix() const;
    Matrix4 ProjectionMatrix() const;

    // x, y in pixels, z the distance in front of the camera along its forward (negative
    // behind it; x and y are then mirrored, as the projection makes them).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // x, y 0..1 across the screen, z as above.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // The world point at distance z in front of the camera under the screen (or viewport)
    // point x, y.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // The ray from the near plane through the point, away from the camera.
    Ray ScreenPointToRay(const Vector2& screen) const;
    Ray ViewportPointToRay(const Vector2& viewport) const;

    void OnEnable() override;
    void OnDisable() override;

    // Editor fields: "fieldOfView", "nearClipPlane", "farClipPlane", "orthographic",
    // "orthographicSize", "depth", "backgroundColor", "cullingMask".
    void Reflect(FieldVisitor& visitor) override;

private:
    // The view-space point at depth z under normalised device coordinates x, y.
    Vector3 ViewPointAt(float ndcX, float ndcY, float z) const;

    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _depth = 0.0f;
    float _aspect = 0.0f;  // 0: the screen's
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    int _cullingMask = -1;
};

inline const Platform::ComponentType<Camera> kCameraComponentType{"Camera"};

}  // namespace Platform
