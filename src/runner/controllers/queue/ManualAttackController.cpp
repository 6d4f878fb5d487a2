/*
 * Fires by sending a copy of the queue's head through a chain of tweens: jump to the landing
 * point, shoot, fly off, return to the pool. A separate timer, started with each attack, triggers
 * the next one, so the rhythm does not depend on how far earlier copies have got. Callbacks hold
 * checked references, because the controller or the copy may be gone when a tween ends.
 */
#include "runner/controllers/queue/ManualAttackController.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "runner/controllers/queue/QueuePool.h"

namespace Brisa::Runner {

using Platform::Ref;
using Platform::Tween;

void ManualAttackController::Start() {
    QueueAttackController::Start();
    if (!_animationEndPos) {
        Platform::Debug::LogError(name() +
                                  ": no _animationEndPos; copies jump to the controller's origin");
    }
    Shooter();
}

BulletShooter& ManualAttackController::Shooter() {
    if (!_bulletShooter)
        _bulletShooter = std::make_unique<BulletShooter>(&GetTransform());
    return *_bulletShooter;
}

void ManualAttackController::SetAttackSpeed(float attackSpeed) {
    QueueAttackController::SetAttackSpeed(attackSpeed);
    // The base passes the speed on to the queue; the jumps and waits belong to this controller and
    // need it separately.
    _attackSpeedTweens.SetTimeScale(attackSpeed);
}

void ManualAttackController::Attack() {
    ManualQueueController* queue = Queue();
    if (!queue)
        return;
    if (QueueElementBase* picked = queue->TakeFirstElement()) {
        // Done before the jump starts, since the landing point is a local position and must be
        // read in this controller's space.
        picked->GetTransform().SetParent(&GetTransform());
        AnimateAndAttackWithElement(*picked);
    }
    // Reached even when no copy was handed out, so a failed take costs one shot and not the
    // rhythm.
    WaitAndTryAttackAgain();
}

void ManualAttackController::AnimateAndAttackWithElement(QueueElementBase& picked) {
    const Platform::Vector3 landing =
        _animationEndPos ? _animationEndPos->LocalPosition() : Platform::Vector3(0.0f);
    Ref<ManualAttackController> self(this);
    Ref<QueueElementBase> copy(picked);
    // At attack speed 2 the jump takes 0.25 s, and the shot comes that much sooner.
    _attackSpeedTweens.Follow(
        Tween::LocalJump(picked.GetTransform(), landing, JumpPower, JumpCount, JumpDuration)
            .OnComplete([self, copy] {
                if (!self || !copy)
                    return;
                self->ShootWith(*copy);
                self->PlayDoneWithElementAnimation(copy->GetTransform());
            }));
}

void ManualAttackController::ShootWith(const QueueElementBase& picked) {
    BulletShooter& shooter = Shooter();
    // One shooter serves all copies, so tag, damage and range are set anew for each shot;
    // otherwise values of the previous copy would carry over.
    shooter.SetBulletTag(picked.GetBulletTag());
    shooter.SetBulletDamage(picked.GetDamage());
    shooter.SetBulletRange(picked.GetRange());
    shooter.Shoot();
}

void ManualAttackController::PlayDoneWithElementAnimation(Platform::Transform& picked) {
    // A world position fixed at this moment: from a controller at (2, 1, 40) the copy heads for
    // (2, 13, 40), even if the car drives on.
    const Platform::Vector3 away = GetTransform().Position() + Platform::Vector3(0, FlyHeight, 0);
    Ref<Platform::GameObject> copy(picked.GetGameObject());
    Tween::Move(picked, away, FlyDuration).OnComplete([copy] {
        if (!copy)
            return;
        copy->SetActive(false);
        // Moves the copy out from under the car; if no pool is found, it stays a switched-off
        // child of this controller.
        if (Game::ObjectPool* pool = FindExistingPool(copy->GetScene()))
            copy->GetTransform().SetParent(&pool->GetTransform());
    });
}

void ManualAttackController::WaitAndTryAttackAgain() {
    Ref<ManualAttackController> self(this);
    // The wait counts from the start of the attack, not the landing. At speed 4 it lasts 0.25 s
    // while a fly-off still takes 0.5 s, so several copies can be in the air at once.
    _attackSpeedTweens.Follow(Tween::DelayedCall(
                                  AttackInterval,
                                  [self] {
                                      if (self && self->_isAttackingActive)
                                          self->Attack();
                                  },
                                  true)
                                  .SetTarget(*this));
}

void ManualAttackController::Reflect(Platform::FieldVisitor& visitor) {
    QueueAttackController::Reflect(visitor);
    Platform::Field(visitor, "_animationEndPos", _animationEndPos);
}

}  // namespace Brisa::Runner
