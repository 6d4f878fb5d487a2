/*
 * Runs a firing cycle in two halves: Update raises Shot and counts the cooldown, while the bullet
 * leaves later, when the animation event reaches Shoot. Both halves write _canShoot. GameStarted
 * switches the cycle on, and Start builds the shooter; without a muzzle the cycle still raises
 * Shot, but Shoot has nothing to fire.
 */
#include "runner/controllers/enemies/ShootingEnemyObstacle.h"

#include <utility>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "runner/controllers/InLevelController.h"

namespace Brisa::Runner {

void ShootingEnemyObstacle::OnEnable() {
    // A token of 0 means not subscribed, so a repeated enable adds no second listener.
    if (_gameStartedToken == 0)
        _gameStartedToken = InLevelController::GameStarted.Add([this] { OnGameStarted(); });
}

void ShootingEnemyObstacle::OnDisable() {
    // Puts the token back to 0 while removing the listener, so the next OnEnable subscribes again.
    InLevelController::GameStarted.Remove(std::exchange(_gameStartedToken, 0));
}

void ShootingEnemyObstacle::Start() {
    if (!bulletSpawnTransform) {
        Platform::Debug::LogError("ShootingEnemyObstacle: " + name() +
                                  " has no bulletSpawnTransform and will not fire");
        return;
    }
    _bulletShooter = std::make_unique<BulletShooter>(BulletTag, _damage, _shootingRange, 0.0f,
                                                     bulletSpawnTransform.Get());
}

void ShootingEnemyObstacle::Update() {
    if (!_isActive)
        return;
    // With a 2 s cooldown and 0.5 s frames, Shot comes on frame 1, frames 2 to 5 count up to 2.0,
    // and Shot comes again on frame 6.
    if (_canShoot) {
        _canShoot = false;
        InvokeShootEvent();
    } else {
        Cooldown();
    }
}

void ShootingEnemyObstacle::Cooldown() {
    _cooldownCounter += Platform::Time::DeltaTime();
    if (_cooldownCounter >= _cooldown) {
        // Time beyond the cooldown is dropped, not carried over: a count of 2.1 also restarts from
        // 0.
        _cooldownCounter = 0;
        _canShoot = true;
    }
}

void ShootingEnemyObstacle::OnShoot() {
    Shoot();
}

void ShootingEnemyObstacle::Shoot() {
    if (_bulletShooter)
        _bulletShooter->Shoot();
    // If the cooldown has just allowed a new Shot when the bullet leaves, this takes it back and
    // another full cooldown runs.
    _canShoot = false;
}

void ShootingEnemyObstacle::OnAnimationEvent(std::string_view eventName) {
    if (eventName == ShootEventName)
        OnShoot();
    else
        EnemyObstacleBehavior::OnAnimationEvent(eventName);
}

void ShootingEnemyObstacle::Reflect(Platform::FieldVisitor& visitor) {
    EnemyObstacleBehavior::Reflect(visitor);
    Platform::Field(visitor, "bulletSpawnTransform", bulletSpawnTransform);
    Platform::Field(visitor, "_shootingRange", _shootingRange);
    Platform::Field(visitor, "_cooldown", _cooldown);
}

}  // namespace Brisa::Runner
