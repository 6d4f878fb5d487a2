/*
 * Places the camera from the car's position once per frame; a car found by tag is kept as the
 * target.
 */
#include "runner/views/RunnerCameraFollow.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Brisa::Runner {

void RunnerCameraFollow::LateUpdate() {
    if (!_target) {
        Platform::GameObject* player = GetGameObject().GetScene().FindWithTag("Player");
        // Without a player the camera stays put and the search repeats next frame.
        if (!player)
            return;
        _target = &player->GetTransform();
    }
    const Platform::Vector3 car = _target->Position();
    // With the default fields, a car at (2, 1, 30) puts the camera at (1, 9, 19).
    GetTransform().SetPosition(
        Platform::Vector3(car.x * _lateralFollow + _offset.x, _offset.y, car.z + _offset.z));
}

void RunnerCameraFollow::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_target", _target);
    Platform::Field(visitor, "_offset", _offset);
    Platform::Field(visitor, "_lateralFollow", _lateralFollow);
}

}  // namespace Brisa::Runner
