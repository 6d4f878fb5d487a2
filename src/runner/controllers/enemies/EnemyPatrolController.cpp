/*
 * Moves an object back and forth along x with chained tween sequences instead of a per-frame
 * update. InvokePatrol raises MoveStarted, stores one destination and starts the first leg; each
 * leg's completion callback then starts the opposite one. Both legs use the same _destination with
 * opposite signs, so SetDestination has to run before the first leg.
 */
#include "runner/controllers/enemies/EnemyPatrolController.h"

#include <utility>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

namespace Brisa::Runner {

using Platform::Ease;
using Platform::Tween;

void EnemyPatrolController::Start() {
    // Stops here because InvokePatrol would go on without valid limits: SetDestination would leave
    // _destination at 0 and both legs would drive to x = 0.
    if (!HasValidLimits()) {
        Platform::Debug::LogError("EnemyPatrolController: " + name() +
                                  " needs two values in _patrolLimitOnSides");
        return;
    }
    if (!_modelTransform)
        Platform::Debug::LogError("EnemyPatrolController: " + name() + " has no _modelTransform");
    InvokePatrol();
}

void EnemyPatrolController::OnDisable() {
    Tween::Kill(GetTransform());
}

void EnemyPatrolController::InvokePatrol() {
    InvokeMoveStarted();
    SetDestination();
    if (_isReversedPatroling)
        MoveRight();
    else
        MoveLeft();
}

void EnemyPatrolController::SetDestination() {
    // Guards the two index reads below, since this method is public and can be called without the
    // check in Start.
    if (!HasValidLimits())
        return;
    const float limit = _isReversedPatroling ? _patrolLimitOnSides[0] : _patrolLimitOnSides[1];
    // With a limit of 4 and an offset of 1 this gives 3, so MoveLeft drives to -3 and MoveRight to
    // 3.
    _destination = limit - _transformOffset;
}

void EnemyPatrolController::MoveLeft() {
    Move(-_destination, _rotation, [this] { MoveRight(); });
}

void EnemyPatrolController::MoveRight() {
    Move(_destination, -_rotation, [this] { MoveLeft(); });
}

void EnemyPatrolController::Move(float destination, float rotation,
                                 Platform::TweenCallback onComplete) {
    Platform::SequenceHandle leg = Tween::Sequence();
    // The turn is appended first and so ends before the drive begins: with the default durations a
    // leg takes 0.3 + 3 = 3.3 s, or 3 s without a model.
    if (_modelTransform) {
        leg.Append(Tween::LocalRotate(*_modelTransform, Platform::Vector3(0, rotation, 0),
                                      _rotationDuration)
                       .SetEase(Ease::InOutCirc));
    }
    leg.Append(Tween::MoveX(GetTransform(), destination, _patrolDuration).SetEase(Ease::Linear));
    leg.OnComplete(std::move(onComplete));
    // Ties the whole sequence to the transform, which is how the Kill in OnDisable finds it.
    leg.SetTarget(GetTransform());
}

void EnemyPatrolController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_modelTransform", _modelTransform);
    Platform::Field(visitor, "_patrolLimitOnSides", _patrolLimitOnSides);
    Platform::Field(visitor, "_isReversedPatroling", _isReversedPatroling);
    Platform::Field(visitor, "_rotation", _rotation);
    Platform::Field(visitor, "_rotationDuration", _rotationDuration);
    Platform::Field(visitor, "_patrolDuration", _patrolDuration);
    Platform::Field(visitor, "_transformOffset", _transformOffset);
}

}  // namespace Brisa::Runner
