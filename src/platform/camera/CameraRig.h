#pragma once
// A virtual camera rig. Virtual cameras describe shots (a pose, or a target to follow
// and one to look at, and a field of view); the CameraBrain on the real Camera's object
// shows the live shot each LateUpdate. Shots are switched by activation: the live one is
// the enabled virtual camera on an active object with the highest priority, and among
// equals the one enabled last. When the live shot changes, the brain blends position,
// rotation and field of view from where the camera was to the new shot over its blend
// time (ease in-out, scaled time; 0 cuts at once).

#include "platform/camera/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/resources/ComponentRegistry.h"

namespace Platform {

class Transform;

class VirtualCamera : public Behaviour {
public:
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    // With a follow target the shot stands at target + followOffset (world axes);
    // without one, at this object's position. With a look-at target it faces it.
    void SetFollow(Transform* target, const Vector3& offset);
    void SetLookAt(Transform* target);

    Vector3 ShotPosition() const;
    Quaternion ShotRotation() const;

    // The live shot of the current scene, or null.
    static VirtualCamera* Live();

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(FieldVisitor& visitor) override;

private:
    int _priority = 10;
    float _fieldOfView = 60;
    Ref<Transform> _follow;
    Vector3 _followOffset{0, 0, 0};
    Ref<Transform> _lookAt;
    std::uint64_t _enabledOrder = 0;
};

inline const Platform::ComponentType<VirtualCamera> kVirtualCameraComponentType{"VirtualCamera"};

class CameraBrain : public Behaviour {
public:
    float BlendTime() const { return _blendTime; }
    void SetBlendTime(float seconds) { _blendTime = seconds; }
    bool IsBlending() const { return _blendElapsed < _blendTime && _from.valid; }

    void LateUpdate() override;
    void Reflect(FieldVisitor& visitor) override;

private:
    struct Pose {
        Vector3 position{0, 0, 0};
        Quaternion rotation{1, 0, 0, 0};
        float fieldOfView = 60;
        bool valid = false;
    };
    Pose CurrentPose() const;
    void Apply(const Pose& pose);

    float _blendTime = 0.5f;
    float _blendElapsed = 0;
    Pose _from;
    Ref<VirtualCamera> _live;
};

inline const Platform::ComponentType<CameraBrain> kCameraBrainComponentType{"CameraBrain"};

}  // namespace Platform
