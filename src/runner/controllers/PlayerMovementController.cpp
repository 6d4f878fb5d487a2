/*
 * Turns drag events into a sideways step and a swerve amount, then each frame turns that amount
 * into yaw, roll, wheel steer and forward travel. The drag handlers and the frame update meet in
 * `_targetX`, which keeps its value between events. Start has to run before the first drag,
 * because OnDragging uses the swerve behaviour made there without a check. Car parts are held as
 * references that may be empty, so they are tested before use.
 */
#include "runner/controllers/PlayerMovementController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "flow/input/InputController.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

namespace Brisa::Runner {

using Platform::Mathf::Clamp;
using Platform::Mathf::Euler;
using Platform::Mathf::Slerp;

float PlayerMovementController::GetRotationTarget(float targetX, float previousX, float modelYaw) {
    // With a swerve growing from 0.1 to 0.2 and the model at yaw -50, the finger asks for 36 but
    // the result is 50; a swerve of -0.2 gives -50. The model yaws against the sign of the swerve,
    // so only the size of its yaw counts here.
    const float followFinger = targetX * 180.0f;
    if (targetX == 0 || std::fabs(previousX) >= std::fabs(targetX))
        return followFinger;
    const float magnitude = std::max(std::fabs(followFinger), std::fabs(modelYaw));
    return targetX >= 0 ? magnitude : -magnitude;
}

void PlayerMovementController::SetCarComponents(Platform::Transform* model,
                                                Platform::Transform* carBody,
                                                const TransformList& tires,
                                                const TransformList& tiresToRotate,
                                                const TrailList& tireTrackSpawners) {
    _model = model;
    _carBody = carBody;
    _tires = tires;
    _tiresToRotate = tiresToRotate;
    _tireTrackSpawners = tireTrackSpawners;
}

void PlayerMovementController::ResetRotation() {
    // Ends an earlier reset first, so that two tweens don't turn the same transform.
    _modelReset.Kill();
    _bodyReset.Kill();
    if (_model)
        _modelReset = Platform::Tween::LocalRotate(*_model, Platform::Vector3(0, 0, 0), 1.0f);
    if (_carBody)
        _bodyReset = Platform::Tween::LocalRotate(*_carBody, Platform::Vector3(0, 0, 0), 1.0f);
    for (const auto& tire : _tiresToRotate) {
        if (tire)
            tire->SetLocalRotation(Platform::Quaternion(1, 0, 0, 0));
    }
}

void PlayerMovementController::OnDragging(const Platform::Vector3& pointerPosition) {
    // Runs even while movement is inactive, so the stored pointer position stays current and the
    // first active drag does not measure from an old one.
    _targetX = _swerveBehavior->GetAmountToSwerve(pointerPosition);
    SetTrailsEmitting(true);
    if (!_isMovementActive)
        return;
    Platform::Transform& self = GetTransform();
    Platform::Vector3 position = self.Position();
    // From x = 5.4 a full swerve of 0.5 would reach 5.65 and is held at the default boundary of
    // 5.5.
    position.x = Clamp(position.x + _targetX * 0.5f, _leftBoundary, _rightBoundary);
    self.SetPosition(position);
}

void PlayerMovementController::OnDragEnd(const Platform::Vector3&) {
    _targetX = 0;
    SetTrailsEmitting(false);
}

void PlayerMovementController::Start() {
    // The speed is copied into the behaviour here, so a later change of `_swerveSpeed` has no
    // effect on it.
    _swerveBehavior = std::make_unique<SwerveBehaviour>(_swerveSpeed, MaxSwerveAmount);
    _started = true;
    Subscribe();
}

void PlayerMovementController::OnEnable() {
    // An enable before Start must not subscribe, since a drag would then find no swerve behaviour.
    if (_started)
        Subscribe();
}

void PlayerMovementController::OnDisable() {
    Unsubscribe();
}

void PlayerMovementController::Subscribe() {
    using Game::InputController;
    // A token of 0 means not subscribed; the test keeps a second call from adding the handler
    // twice.
    if (_draggingToken == 0)
        _draggingToken = InputController::Dragging.Add([this](auto p) { OnDragging(p); });
    if (_dragEndToken == 0)
        _dragEndToken = InputController::DragEnd.Add([this](auto p) { OnDragEnd(p); });
}

void PlayerMovementController::Unsubscribe() {
    // Zeroing the token lets the next Subscribe add the handler again.
    Game::InputController::Dragging.Remove(std::exchange(_draggingToken, 0));
    Game::InputController::DragEnd.Remove(std::exchange(_dragEndToken, 0));
}

void PlayerMovementController::Update() {
    if (!_isMovementActive)
        return;
    const float deltaTime = Platform::Time::DeltaTime();
    HandleDriftRotation(deltaTime);
    GetTransform().Translate(Platform::Vector3(0, 0, _movementSpeed * deltaTime));
    SpinTires(deltaTime);
}

void PlayerMovementController::HandleDriftRotation(float deltaTime) {
    // The target is passed on unclamped because each part has its own limit: a swerve of 0.5 gives
    // 90, cut to 60 for yaw, 10 for roll and 45 for steering.
    const float rotationTarget = GetRotationTarget(_targetX, _previousX, ModelYaw());
    RotateModel(Clamp(rotationTarget, -60.0f, 60.0f), deltaTime);
    RollBody(rotationTarget, deltaTime);
    SteerTires(rotationTarget, deltaTime);
    // Stored last, so the next frame compares against this one. A held finger then gives equal
    // values and the target falls back to swerve × 180.
    _previousX = _targetX;
}

float PlayerMovementController::ModelYaw() const {
    if (!_model)
        return 0;
    const float yaw = _model->EulerAngles().y;
    // Brings the angle into the signed range: 350 becomes -10. Otherwise a slight left yaw would
    // count as a huge one in GetRotationTarget.
    return yaw > 180.0f ? yaw - 360.0f : yaw;
}

void PlayerMovementController::RotateModel(float yaw, float deltaTime) {
    if (_model) {
        // The cap matters on long frames: at 0.2 s the factor would be 1.2, and 1 lands exactly on
        // the target.
        const float factor = std::min((yaw == 0 ? 3.0f : 6.0f) * deltaTime, 1.0f);
        _model->SetRotation(Slerp(_model->Rotation(), Euler(0, -yaw, 0), factor));
    }
    // While movement is active this overrides what the drag handler set: a swerve of 0.05 gives
    // yaw 9, so the tracks go off again.
    SetTrailsEmitting(std::fabs(yaw) > 10.0f);
}

void PlayerMovementController::RollBody(float rotationTarget, float deltaTime) {
    if (!_carBody)
        return;
    const Platform::Quaternion roll = Euler(0, 0, -Clamp(rotationTarget, -10.0f, 10.0f));
    _carBody->SetLocalRotation(Slerp(_carBody->LocalRotation(), roll, 3.0f * deltaTime));
}

void PlayerMovementController::SteerTires(float rotationTarget, float deltaTime) {
    const Platform::Quaternion steer = Euler(0, Clamp(rotationTarget, -45.0f, 45.0f), 0);
    for (const auto& tire : _tiresToRotate) {
        if (tire)
            tire->SetRotation(Slerp(tire->Rotation(), steer, 3.0f * deltaTime));
    }
}

void PlayerMovementController::SpinTires(float deltaTime) {
    // At speed 4 and a 0.02 s frame this is 14.4 degrees.
    const Platform::Vector3 spin(180.0f * _movementSpeed * deltaTime, 0, 0);
    for (const auto& tire : _tires) {
        if (tire)
            tire->Rotate(spin, Platform::Space::Self);
    }
}

void PlayerMovementController::SetTrailsEmitting(bool emitting) {
    for (const auto& trail : _tireTrackSpawners) {
        if (trail)
            trail->SetEmitting(emitting);
    }
}

void PlayerMovementController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_movementSpeed", _movementSpeed);
    Platform::Field(visitor, "_swerveSpeed", _swerveSpeed);
    Platform::Field(visitor, "_leftBoundary", _leftBoundary);
    Platform::Field(visitor, "_rightBoundary", _rightBoundary);
}

}  // namespace Brisa::Runner
