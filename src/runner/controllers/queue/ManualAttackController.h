#pragma once
// ManualAttackController: fires with pooled copies of a ManualQueueController's head
// element. It sits on an object under the player car; `_animationEndPos` is a point in
// the same space as this controller's children (normally a child of its object).
//
// Attack() (also StartAttack):
//   1. the queue's TakeFirstElement() hands out a copy of the head; it is put under this
//      controller's object, keeping its place;
//   2. the copy jumps to `_animationEndPos`'s local position in this controller's space
//      (height 3, one hop, 0.5 s), riding along with the car; when it lands, the
//      controller's shooter fires one bullet with the copy's bullet tag, damage (5) and
//      range, from the controller's own transform straight ahead; then the copy flies to
//      the controller's position + 12 units up over 0.5 s and is switched off and put
//      under the pool, back in circulation;
//   3. 1 s of real time later, if the controller is still on, the next Attack().
// The jump and the 1 s wait run at the attack speed (AttackSpeedTweens: at 0 they stand
// still until the speed rises); the fly-off does not, so a copy always leaves. Switching
// off lets the pending wait end without a new attack; switching on again before it ended
// runs two rhythms side by side, as with the car's gun.
//
// Before the queue is built there is nothing to take: the attack is skipped and the
// rhythm goes on, so the first copy leaves once the queue exists.
//
// The shooter (muzzle: this transform, speed 15; tag, damage and range set per shot) is
// made on the first frame, or at the first shot if that comes earlier.
//
// Configuration errors, one error line on the first frame: `_queueController` missing or
// not a ManualQueueController (the controller stays idle), no `_animationEndPos` (copies
// jump to this controller's origin).
//
// Editor fields: those of QueueAttackController ("_queueController": a
// ManualQueueController), "_animationEndPos".

#include <memory>

#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/BulletShooter.h"
#include "runner/controllers/queue/AttackSpeedTweens.h"
#include "runner/controllers/queue/ManualQueueController.h"
#include "runner/controllers/queue/QueueAttackController.h"

namespace Brisa::Runner {

class ManualAttackController : public QueueAttackController {
public:
    static constexpr float JumpPower = 3.0f;
    static constexpr int JumpCount = 1;
    static constexpr float JumpDuration = 0.5f;
    static constexpr float FlyHeight = 12.0f;
    static constexpr float FlyDuration = 0.5f;
    static constexpr float AttackInterval = 1.0f;

    void StartAttack() override { Attack(); }
    void Attack() override;
    void SetAttackSpeed(float attackSpeed) override;

    // Null before the first frame.
    BulletShooter* GetBulletShooter() const { return _bulletShooter.get(); }

    void Start() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    const char* RequiredQueueType() const override { return "ManualQueueController"; }
    bool HasRequiredQueue() const override { return Queue() != nullptr; }

private:
    ManualQueueController* Queue() const {
        return dynamic_cast<ManualQueueController*>(_queueController.Get());
    }
    void AnimateAndAttackWithElement(QueueElementBase& picked);
    void ShootWith(const QueueElementBase& picked);
    void PlayDoneWithElementAnimation(Platform::Transform& picked);
    void WaitAndTryAttackAgain();
    BulletShooter& Shooter();

    Platform::Ref<Platform::Transform> _animationEndPos;
    std::unique_ptr<BulletShooter> _bulletShooter;
    AttackSpeedTweens _attackSpeedTweens;
};

inline const Platform::ComponentType<ManualAttackController> kManualAttackControllerComponentType{
    "ManualAttackController"};

}  // namespace Brisa::Runner
