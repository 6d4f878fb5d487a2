/*
 * Moves a character from joystick input and keeps its model's rotation and running animation in
 * step. Awake finds the character controller, the animation component among the children and, when
 * none was assigned, the joystick of the InputController. Each Update maps the stick to a
 * direction on the ground plane, then either moves, turns and plays the running animation, or just
 * stops that animation.
 */
#include "progression/SimpleMovementController.h"

#include "flow/input/FloatingJoystick.h"
#include "flow/input/InputController.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace Brisa::Game {

void SimpleAnimationController::PlayMoveAnimation() {
    if (Platform::Animator* animator = _animator.Get())
        animator->SetBool(RunningParameter, true);
}

void SimpleAnimationController::StopMoveAnimation() {
    if (Platform::Animator* animator = _animator.Get())
        animator->SetBool(RunningParameter, false);
}

void SimpleAnimationController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_animator", _animator);
}

void SimpleMovementController::Awake() {
    _characterController = GetComponent<Platform::CharacterController>();
    if (!_characterController)
        Platform::Debug::LogError("No CharacterController Found!!");
    _animationController = GetComponentInChildren<SimpleAnimationController>();
    if (!_animationController)
        Platform::Debug::LogError("No animator controller found!!");
    if (!joystick)
        joystick = InputController::Instance()->GetFloatingJoystick();
}

void SimpleMovementController::Update() {
    const FloatingJoystick* stick = joystick.Get();
    // A missing stick counts as no input, so the character stops running.
    const Platform::Vector3 direction =
        stick ? Platform::Vector3(stick->Horizontal(), 0, stick->Vertical()) : Platform::Vector3(0);
    // Reflects the stick alone, so it can be true while _isMoveAvailable holds the character
    // still.
    _isMoving = direction != Platform::Vector3(0);
    const float length = Platform::Mathf::Magnitude(direction);
    Platform::CharacterController* body = _characterController.Get();
    // Leaving on zero length also keeps a zero direction from reaching LookRotation below, where
    // it would define no facing.
    if (length <= 0 || !_isMoveAvailable || !body) {
        Animate(false);
        return;
    }
    // The direction is not normalised, so a half-pushed stick (length 0.5) with _speed 4 asks for
    // a speed of 2.
    body->SimpleMove(direction * _speed);
    if (Platform::Transform* model = _model.Get()) {
        // The share of the remaining turn made this frame: length 0.5, _rotationSpeed 10 and a
        // 0.02 s frame give 0.1, a tenth of the way.
        const float turn = length * _rotationSpeed * Platform::Time::DeltaTime();
        model->SetRotation(Platform::Mathf::Slerp(model->Rotation(),
                                                  Platform::Mathf::LookRotation(direction), turn));
    }
    Animate(true);
}

void SimpleMovementController::Animate(bool running) {
    if (SimpleAnimationController* animation = _animationController.Get()) {
        if (running)
            animation->PlayMoveAnimation();
        else
            animation->StopMoveAnimation();
    }
}

void SimpleMovementController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_speed", _speed);
    Platform::Field(visitor, "_model", _model);
    Platform::Field(visitor, "_rotationSpeed", _rotationSpeed);
    Platform::Field(visitor, "_isMoveAvailable", _isMoveAvailable);
    Platform::Field(visitor, "joystick", joystick);
}

}  // namespace Brisa::Game
