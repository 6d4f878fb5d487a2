#pragma once
// RunnerCameraFollow: keeps the runner level's camera behind the player car. After every
// frame's movement (LateUpdate) the camera's world position becomes
//     (car x × `_lateralFollow` + offset x, offset y, car z + offset z)
// so it rides along the track, follows a part of each swerve and ignores the car's
// pop-in scale and knock-back height. Its rotation is left as the level sets it. The
// target is `_target`, or else the object tagged "Player", looked up until found.
//
// Editor fields: "_target", "_offset" ((0, 9, -11)), "_lateralFollow" (0.5).

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Runner {

class RunnerCameraFollow : public Platform::Behaviour {
public:
    void LateUpdate() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    Platform::Ref<Platform::Transform> _target;
    Platform::Vector3 _offset{0, 9, -11};
    float _lateralFollow = 0.5f;
};

inline const Platform::ComponentType<RunnerCameraFollow> kRunnerCameraFollowComponentType{
    "RunnerCameraFollow"};

}  // namespace Brisa::Runner
