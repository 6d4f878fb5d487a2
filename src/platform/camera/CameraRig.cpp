/*
 * Picks the live shot among the enabled virtual cameras and moves the real camera to it. Virtual
 * cameras join and leave one shared list as they are enabled and disabled. In each LateUpdate the
 * brain takes the winner from that list and applies its pose, or mixes it with the pose saved when
 * the winner changed.
 */
#include "platform/camera/CameraRig.h"

#include <algorithm>
#include <vector>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Ease.h"

namespace Platform {
namespace {

// Enabled virtual cameras of the running engine. Entries are weak, so an engine torn
// down without disabling them leaves nothing dangerous behind.
std::vector<Ref<VirtualCamera>>& EnabledCameras() {
    static std::vector<Ref<VirtualCamera>> cameras;
    return cameras;
}

// Only grows, so no two enables share a number and a tie in Live has exactly one winner.
std::uint64_t g_enableCounter = 0;

}  // namespace

void VirtualCamera::SetFollow(Transform* target, const Vector3& offset) {
    _follow = target;
    _followOffset = offset;
}

void VirtualCamera::SetLookAt(Transform* target) {
    _lookAt = target;
}

Vector3 VirtualCamera::ShotPosition() const {
    return _follow ? _follow->Position() + _followOffset : GetTransform().Position();
}

Quaternion VirtualCamera::ShotRotation() const {
    if (_lookAt) {
        // Measured from the shot's position, since a follow target can put it away from this
        // transform. Within a millionth of a unit there is no usable direction, so the object's
        // own rotation serves.
        Vector3 direction = _lookAt->Position() - ShotPosition();
        if (Mathf::SqrMagnitude(direction) > 1e-12f)
            return Mathf::LookRotation(direction);
    }
    return GetTransform().Rotation();
}

VirtualCamera* VirtualCamera::Live() {
    auto& cameras = EnabledCameras();
    std::erase_if(cameras, [](const Ref<VirtualCamera>& camera) { return !camera; });
    VirtualCamera* live = nullptr;
    for (const auto& camera : cameras) {
        // With priorities 10, 10 and 5, enabled in that order, the second wins: it ties with the
        // first but has the higher order number.
        if (!live || camera->_priority > live->_priority ||
            (camera->_priority == live->_priority && camera->_enabledOrder > live->_enabledOrder)) {
            live = camera.Get();
        }
    }
    return live;
}

void VirtualCamera::OnEnable() {
    _enabledOrder = ++g_enableCounter;
    EnabledCameras().emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase_if(EnabledCameras(), [this](const Ref<VirtualCamera>& camera) {
        return !camera || camera.Get() == this;
    });
}

void VirtualCamera::Reflect(FieldVisitor& visitor) {
    Field(visitor, "priority", _priority);
    Field(visitor, "fieldOfView", _fieldOfView);
    Field(visitor, "follow", _follow);
    Field(visitor, "followOffset", _followOffset);
    Field(visitor, "lookAt", _lookAt);
}

CameraBrain::Pose CameraBrain::CurrentPose() const {
    Pose pose{GetTransform().Position(), GetTransform().Rotation(), 60, true};
    if (auto* camera = GetComponent<Camera>())
        pose.fieldOfView = camera->FieldOfView();
    return pose;
}

void CameraBrain::Apply(const Pose& pose) {
    GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
    if (auto* camera = GetComponent<Camera>())
        camera->SetFieldOfView(pose.fieldOfView);
}

void CameraBrain::LateUpdate() {
    VirtualCamera* live = VirtualCamera::Live();
    if (!live)
        return;
    // CurrentPose reads the real transform, so a change in mid-blend starts from the half-way view
    // without a jump.
    if (_live.Get() != live) {
        // The first shot is taken at once; later changes blend from the current view.
        _from = _live ? CurrentPose() : Pose{};
        _live = live;
        _blendElapsed = 0;
    }
    Pose target{live->ShotPosition(), live->ShotRotation(), live->FieldOfView(), true};
    // A blend time of 0 ends here and never reaches the division below.
    if (!IsBlending()) {
        Apply(target);
        return;
    }
    // The target is computed afresh each frame, so a blend tracks a moving shot. With a blend time
    // of 0.5, 0.25 elapsed gives 0.5 before easing, and 0.55 is clamped to 1.
    _blendElapsed += Time::DeltaTime();
    float t = EvaluateEase(Ease::InOutSine, Mathf::Clamp01(_blendElapsed / _blendTime));
    Apply(Pose{_from.position + (target.position - _from.position) * t,
               Mathf::Slerp(_from.rotation, target.rotation, t),
               _from.fieldOfView + (target.fieldOfView - _from.fieldOfView) * t, true});
}

void CameraBrain::Reflect(FieldVisitor& visitor) {
    Field(visitor, "blendTime", _blendTime);
}

}  // namespace Platform
