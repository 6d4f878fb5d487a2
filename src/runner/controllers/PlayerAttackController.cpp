/*
 * Keeps the gun firing by letting each delayed call start the next, with the on/off flag checked
 * when a call ends. Damage and range are held here and copied to the shooter just before a shot,
 * while speed and muzzle changes go straight to the shooter and are dropped when Initialize has
 * not made one yet.
 */
#include "runner/controllers/PlayerAttackController.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/tween/Tween.h"
#include "runner/controllers/RunnerProgression.h"
#include "runner/model/Constants.h"

namespace Brisa::Runner {

void PlayerAttackController::Initialize(Platform::Transform* shootingPos) {
    _bulletShooter = std::make_unique<BulletShooter>(BulletTag, _damage, _attackRange, _bulletSpeed,
                                                     shootingPos);
}

float PlayerAttackController::GetFireRate() const {
    // With a coefficient of 1 and an attack speed of 50 the rate is 1.5, a shot about every 0.67
    // s; at -200 the sum is -1 and the minimum of 0.1 applies.
    const float rate =
        RunnerProgression::Instance().GetCurrentAttackSpeedCoef() + _attackSpeed * 0.01f;
    return std::max(rate, MinimumFireRate);
}

void PlayerAttackController::Attack() {
    Platform::Tween::DelayedCall(
        1.0f, [this] { OnAttackDelayEnded(); }, true)
        .SetTimeScale(GetFireRate())
        .SetTarget(*this);
}

void PlayerAttackController::OnAttackDelayEnded() {
    // A gun without a shooter still keeps its rhythm and begins to fire once Initialize has run.
    if (_isAttackingActive && _bulletShooter) {
        _bulletShooter->SetBulletDamage(_damage);
        _bulletShooter->SetBulletRange(_attackRange);
        _bulletShooter->Shoot();
    }
    if (_isAttackingActive)
        Attack();
}

void PlayerAttackController::SetWeaponDamage(int level) {
    _damage = RunnerProgression::Instance().GetWeaponCoefOfLevel(
        level * Constants::WeaponLevelPerModel - 1);
}

void PlayerAttackController::SetBulletSpeed(float bulletSpeed) {
    if (_bulletShooter)
        _bulletShooter->SetBulletSpeed(bulletSpeed);
}

void PlayerAttackController::SetShootingPos(Platform::Transform* shootingPos) {
    if (_bulletShooter)
        _bulletShooter->SetShooterTransform(shootingPos);
}

void PlayerAttackController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_damage", _damage);
    Platform::Field(visitor, "_bulletSpeed", _bulletSpeed);
}

}  // namespace Brisa::Runner
