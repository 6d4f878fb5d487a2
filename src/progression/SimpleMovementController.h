#pragma once
// A walker steered by the on-screen floating joystick, and its run animation.
//
// SimpleAnimationController sets the animator's bool "IsRunning": true in
// PlayMoveAnimation, false in StopMoveAnimation. Without an animator it does nothing.
//
// SimpleMovementController. When created it finds the CharacterController on its own
// object (else the error "No CharacterController Found!!") and the
// SimpleAnimationController on its object or below (else "No animator controller
// found!!"), and takes the input controller's floating joystick. Every frame the
// direction is (joystick horizontal, 0, joystick vertical) and _isMoving tells whether it
// is not zero. While it is not zero and moving is allowed (SetCanMove), the character
// moves at direction × _speed units per second with gravity (SimpleMove), _model turns
// toward the direction (spherical interpolation by |direction| × _rotationSpeed × frame
// time) and the run animation plays; otherwise the run animation stops. Without a joystick
// or a character controller it stands still.
//
// Nothing in this game's scene or levels places a walker: the runner's car steers by
// swerving, not with a joystick. The pair is ready for a level that has one.
//
// Editor fields: SimpleAnimationController "_animator" (Animator);
// SimpleMovementController "_speed" (5), "_model" (Transform), "_rotationSpeed" (6),
// "_isMoveAvailable" (true), "joystick" (FloatingJoystick, else the input controller's).

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class FloatingJoystick;

class SimpleAnimationController : public Platform::Behaviour {
public:
    static constexpr const char* RunningParameter = "IsRunning";

    void PlayMoveAnimation();
    void StopMoveAnimation();
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    Platform::Ref<Platform::Animator> _animator;
};

inline const Platform::ComponentType<SimpleAnimationController>
    kSimpleAnimationControllerComponentType{"SimpleAnimationController"};

class SimpleMovementController : public Platform::Behaviour {
public:
    bool GetIsMoving() const { return _isMoving; }
    void SetCanMove(bool canMove) { _isMoveAvailable = canMove; }

    void Awake() override;
    void Update() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void Animate(bool running);

    float _speed = 5;
    Platform::Ref<Platform::Transform> _model;
    float _rotationSpeed = 6;
    bool _isMoving = false;
    bool _isMoveAvailable = true;
    Platform::Ref<FloatingJoystick> joystick;
    Platform::Ref<Platform::CharacterController> _characterController;
    Platform::Ref<SimpleAnimationController> _animationController;
};

inline const Platform::ComponentType<SimpleMovementController>
    kSimpleMovementControllerComponentType{"SimpleMovementController"};

}  // namespace Brisa::Game
