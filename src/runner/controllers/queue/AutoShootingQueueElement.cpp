/*
 * Runs one attack of a queue element as two independent timers, one for the shot and one for the
 * end of the cycle. Both are bound to this component as their target. The attacking flag links the
 * timers with OnDisable, so that an interrupted attack still reports its end.
 */
#include "runner/controllers/queue/AutoShootingQueueElement.h"

#include "platform/tween/Tween.h"

namespace Brisa::Runner {

void AutoShootingQueueElement::Start() {
    QueueElementBase::Start();
    if (!_bulletShooter)
        CreateShooter();
}

void AutoShootingQueueElement::CreateShooter() {
    _bulletShooter = std::make_unique<BulletShooter>(_bulletTag, 0.0f, _range, BulletSpeedBonus,
                                                     &GetTransform());
}

void AutoShootingQueueElement::Attack(float /*attackSpeed*/) {
    _isAttacking = true;
    Platform::Tween::DelayedCall(
        ShotDelay, [this] { ShootProjectile(); }, true)
        .SetTarget(*this);
    Platform::Tween::DelayedCall(
        CycleDuration, [this] { CompleteCycle(); }, true)
        .SetTarget(*this);
}

void AutoShootingQueueElement::CompleteCycle() {
    // Cleared before the event, so an observer that switches the element off does not trigger a
    // second report from OnDisable.
    _isAttacking = false;
    CompletedAnimationCycle.Invoke(*this);
}

void AutoShootingQueueElement::ShootProjectile() {
    if (!_bulletShooter)
        CreateShooter();
    _bulletShooter->SetBulletDamage(GetDamage());
    _bulletShooter->SetBulletRange(_range);
    _bulletShooter->Shoot();
}

void AutoShootingQueueElement::OnDisable() {
    QueueElementBase::OnDisable();
    if (_isAttacking)
        CompleteCycle();
    // Must follow the report above; cleared earlier, the waiting queue would never hear that the
    // cycle ended.
    CompletedAnimationCycle.Clear();
}

}  // namespace Brisa::Runner
