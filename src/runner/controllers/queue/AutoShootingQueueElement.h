#pragma once
// AutoShootingQueueElement: a queue element that fires its own bullet, for the automatic
// queue (AutomaticQueueController).
//
// Attack(attackSpeed): 0.25 s later (real time) ShootProjectile(); 0.5 s after the call
// it raises CompletedAnimationCycle(this), which tells the queue to shrink it away and
// move the column up. The two delays are fixed: they do not follow the attack speed,
// whose argument is accepted for the interface's sake and not used.
//
// ShootProjectile(): the element's BulletShooter fires one bullet of `_bulletTag` with
// damage 5 and the element's current range, from the element's own transform straight
// ahead, at 30 units per second (base 25 + bonus 5). The shooter is made on the first
// frame (or at the first shot, for an element that shoots before its first frame).
//
// Switched off (back to the pool), the element drops its pending shot; if it was in the
// middle of an attack it reports the cycle complete at once, so the queue waiting for it
// moves on; then it forgets every observer, so a reused copy starts clean.
//
// Editor fields: those of QueueElementBase.

#include <memory>

#include "framework/utils/Event.h"
#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/BulletShooter.h"
#include "runner/controllers/queue/QueueElementBase.h"

namespace Brisa::Runner {

class AutoShootingQueueElement : public QueueElementBase {
public:
    static constexpr float ShotDelay = 0.25f;
    static constexpr float CycleDuration = 0.5f;
    static constexpr float BulletSpeedBonus = 5.0f;

    // The element that finished its attack.
    TillerUtils::Event<AutoShootingQueueElement&> CompletedAnimationCycle;

    void Attack(float attackSpeed);
    void ShootProjectile();

    // Null before the first frame.
    BulletShooter* GetBulletShooter() const { return _bulletShooter.get(); }

    void Start() override;
    void OnDisable() override;

private:
    void CreateShooter();
    void CompleteCycle();

    std::unique_ptr<BulletShooter> _bulletShooter;
    bool _isAttacking = false;
};

inline const Platform::ComponentType<AutoShootingQueueElement>
    kAutoShootingQueueElementComponentType{"AutoShootingQueueElement"};

}  // namespace Brisa::Runner
