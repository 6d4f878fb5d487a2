/*
 * Adds animation and removal after death to the plain enemy view. Awake resolves the collaborators
 * and wraps the Animator, RegisterEvents routes their events to that wrapper, and UnregisterEvents
 * detaches the same handlers through their tokens. Each override also calls the EnemyView version,
 * so the health label and damage numbers keep working.
 */
#include "runner/views/enemies/EnemyObstacleView.h"

#include <utility>

#include "flow/level/LevelBehaviour.h"
#include "platform/core/FieldVisitor.h"
#include "platform/tween/Tween.h"

namespace Brisa::Runner {

using Brisa::Game::LevelBehaviour;

void EnemyObstacleView::Awake() {
    _enemyObstacleBehaviour = dynamic_cast<EnemyObstacleBehavior*>(_targetVehicle.Get());
    // Created even when _animator is empty, because OnTookDamage and the event handlers call
    // through this pointer without testing it. It therefore has to exist before RegisterEvents
    // runs.
    _enemyObstacleAnimator = std::make_unique<BaseAnimator>(_animator.Get());
    _enemyPatrolController = GetComponent<EnemyPatrolController>();
    UpdateHealthText();
    EnemyView::Awake();
}

void EnemyObstacleView::RegisterEvents() {
    EnemyView::RegisterEvents();
    // _completedToken serves as the "already registered" mark because its subscription is the one
    // made unconditionally; the other tokens can stay 0 when a controller, behaviour or vehicle is
    // absent.
    if (_completedToken != 0)
        return;
    // The handlers capture this raw pointer, so the wrapper must not be replaced while they are
    // subscribed.
    BaseAnimator* animator = _enemyObstacleAnimator.get();
    if (_enemyPatrolController) {
        _moveStartedToken = _enemyPatrolController->MoveStarted.Add(
            [animator] { animator->InvokeMoveAnimation(true); });
    }
    if (_enemyObstacleBehaviour) {
        _shotToken =
            _enemyObstacleBehaviour->Shot.Add([animator] { animator->InvokeShootAnimation(); });
        _attackToken =
            _enemyObstacleBehaviour->Attack.Add([animator] { animator->InvokeAttackAnimation(); });
    }
    if (_targetVehicle)
        _diedToken = _targetVehicle->Died.Add([this] { EnemyObstacleBehaviour_OnDeath(); });
    _completedToken = LevelBehaviour::Completed.Add([this](bool) { StopOwnTweens(); });
}

void EnemyObstacleView::UnregisterEvents() {
    EnemyView::UnregisterEvents();
    if (_enemyPatrolController)
        _enemyPatrolController->MoveStarted.Remove(std::exchange(_moveStartedToken, 0));
    if (_enemyObstacleBehaviour) {
        _enemyObstacleBehaviour->Shot.Remove(std::exchange(_shotToken, 0));
        _enemyObstacleBehaviour->Attack.Remove(std::exchange(_attackToken, 0));
    }
    if (_targetVehicle)
        _targetVehicle->Died.Remove(std::exchange(_diedToken, 0));
    LevelBehaviour::Completed.Remove(std::exchange(_completedToken, 0));
}

void EnemyObstacleView::OnTookDamage(float damageToPresent) {
    EnemyView::OnTookDamage(damageToPresent);
    _enemyObstacleAnimator->InvokeTakeHitAnimation();
}

void EnemyObstacleView::EnemyObstacleBehaviour_OnDeath() {
    if (_healthText)
        _healthText->GetGameObject().SetActive(false);
    // The target is this component, not the transform that StopOwnTweens passes to Kill, which
    // keeps the pending deactivation apart from the patrol's tweens.
    Platform::Tween::DelayedCall(
        DeactivateDelay, [this] { GetGameObject().SetActive(false); }, true)
        .SetTarget(*this);
}

void EnemyObstacleView::StopOwnTweens() {
    Platform::Tween::Kill(GetTransform());
}

void EnemyObstacleView::Reflect(Platform::FieldVisitor& visitor) {
    EnemyView::Reflect(visitor);
    Platform::Field(visitor, "_animator", _animator);
}

}  // namespace Brisa::Runner
