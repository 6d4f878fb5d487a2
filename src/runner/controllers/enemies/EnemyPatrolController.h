#pragma once
// EnemyPatrolController: drives an enemy from side to side across the track, turning its
// model toward the way it goes.
//
// First frame: InvokePatrol() — MoveStarted is raised, SetDestination() picks the turning
// point (`_patrolLimitOnSides[1]` − `_transformOffset`, or `_patrolLimitOnSides[0]` −
// `_transformOffset` when `_isReversedPatroling`), and the endless back-and-forth starts:
//   MoveLeft()  = Move(−destination, +rotation) and then MoveRight();
//   MoveRight() = Move(+destination, −rotation) and then MoveLeft();
// a plain patrol starts with MoveLeft, a reversed one with MoveRight.
// Move(x, angle, onComplete): `_modelTransform`'s local rotation turns to (0, angle, 0)
// over `_rotationDuration` (in-out-circ), then the enemy's world x goes to x over
// `_patrolDuration` (linear), then onComplete. Example: limits [−3, 3], offset 0.5 — turn
// to 50°, drive to x = −2.5 in 3 s, turn to −50°, drive to 2.5, and so on; reversed, it
// starts toward x = −3.5 turned to −50°.
//
// Each leg is one tween sequence targeted at this object's transform, so stopping the
// tweens of that transform (as the enemy's view does at the level's end) stops the patrol
// for good. The patrol also stops when the object is deactivated, so a dead enemy that
// has vanished leaves no tween running; it does not resume on a later activation.
//
// Configuration errors, an error line each: `_patrolLimitOnSides` without exactly two
// values (no patrol), no `_modelTransform` (the enemy patrols without turning).
//
// Editor fields: "_modelTransform", "_patrolLimitOnSides" ([left, right] world x),
// "_isReversedPatroling" (false), "_rotation" (50°), "_rotationDuration" (0.3 s),
// "_patrolDuration" (3 s per leg), "_transformOffset" (0.5).

#include <vector>

#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/tween/TweenTypes.h"

namespace Brisa::Runner {

class EnemyPatrolController : public Platform::Behaviour {
public:
    TillerUtils::Event<> MoveStarted;

    void InvokePatrol();
    void InvokeMoveStarted() { MoveStarted.Invoke(); }
    void SetDestination();
    void MoveRight();
    void MoveLeft();
    void Move(float destination, float rotation, Platform::TweenCallback onComplete);

    float GetDestination() const { return _destination; }

    void Start() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    bool HasValidLimits() const { return _patrolLimitOnSides.size() == 2; }

    Platform::Ref<Platform::Transform> _modelTransform;
    std::vector<float> _patrolLimitOnSides{-3.0f, 3.0f};
    bool _isReversedPatroling = false;
    float _rotation = 50;
    float _rotationDuration = 0.3f;
    float _patrolDuration = 3;
    float _transformOffset = 0.5f;
    float _destination = 0;
};

inline const Platform::ComponentType<EnemyPatrolController> kEnemyPatrolControllerComponentType{
    "EnemyPatrolController"};

}  // namespace Brisa::Runner
