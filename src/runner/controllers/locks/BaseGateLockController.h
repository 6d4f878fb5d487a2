#pragma once
// BaseGateLockController: a barrier in front of a stat gate that keeps the gate shut
// until the player shoots the barrier down. It sits on the barrier object, next to a
// trigger collider (and usually a GateLockView), and is both a killable damageable and
// an obstacle for the player car.
//
// Lifecycle:
//   Awake  `_health` := `_maxHealth`, then Initialized is raised.
//   Start  the target gate is locked: it stops taking hits and being triggered, its
//          object's collider is switched off, and SetTargetLocked(true) lets its view
//          show the inactive colour.
//   Death  (OnDied, once): the death sound and Died, then the gate is unlocked in the
//          reverse way (hits, trigger, collider, SetTargetLocked(false)) and last the
//          lock's own collider is switched off so the car drives through.
//
// Hits: each variant picks the amount a of a hit (GateLockWithDamageChangeAmount: the
// bullet's damage; GateLockWithSetChangeAmount: its fixed amount) and hands it to
// ReduceHealth(a): refused while !CanTakeDamage() (switched off or dead); otherwise
// `_health` −= a and, while health stays above 0, the hit feedback and TookDamage(a);
// a hit that brings health to 0 or below calls Die() instead and raises no TookDamage.
//
// Contacts: a collider tagged "Player" whose object carries an IDamageable entering the
// lock's trigger is handed to OnTriggerWithPlayer, which deals `_collideDamage` to it on
// the first contact only (the player car is knocked back); `_isTriggered` remembers it.
//
// GetHealthPercentage() is `_health` / `_maxHealth`, and 0 when `_maxHealth` is not
// positive, so a misconfigured lock never hands a NaN to its bar.
//
// Configuration errors (an error line, the game goes on): no `_targetGate` — the lock
// still takes hits and dies, but has no gate to lock or open. A target gate without a
// collider is left as it is.
//
// Editor fields: the KillableBase ones, "_targetGate" (the locked gate's object, which
// carries a BaseGateBehavior), "_maxHealth" (100 unless set), "_collideDamage" (20).

#include "framework/utils/Event.h"
#include "runner/controllers/gates/BaseGateBehavior.h"
#include "runner/model/IObstacle.h"
#include "runner/model/KillableBase.h"

namespace Platform {
class Collider;
}

namespace Brisa::Runner {

class BaseGateLockController : public KillableBase, public IObstacle {
public:
    static constexpr const char* PlayerTag = "Player";
    static constexpr float DefaultCollideDamage = 20.0f;

    TillerUtils::Event<> Initialized;

    bool CanTakeDamage() override;
    void TakeDamage(float damage) override = 0;

    void OnTriggerWithPlayer(IDamageable& targetDamageable) override;
    bool GetIsTriggered() const override { return _isTriggered; }
    void SetIsTriggered(bool isTriggered) override { _isTriggered = isTriggered; }
    float GetDamage() const override { return _collideDamage; }

    float GetRemainingHealth() const { return _health; }
    float GetMaxHealth() const { return _maxHealth; }
    float GetHealthPercentage() const;
    void SetTargetColliderActive(bool isActive);
    void SetTargetLocked(bool isLocked);

    BaseGateBehavior* GetTargetGate() const { return _targetGate.Get(); }
    // For locks put together in code, before their first frame.
    void SetTargetGate(BaseGateBehavior* targetGate) { _targetGate = targetGate; }
    void SetMaxHealth(float maxHealth) { _maxHealth = maxHealth; }

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Platform::Collider& other) override;
    void OnDied() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    // The shared hit rule once a variant has chosen the amount (see above).
    void ReduceHealth(float amount);

    Platform::Ref<BaseGateBehavior> _targetGate;
    float _maxHealth = 100.0f;
    float _collideDamage = DefaultCollideDamage;
    float _health = 0.0f;
    bool _isTriggered = false;

private:
    // Locking is the gate switched shut; unlocking the same steps reversed in value.
    void SetTargetGateOpen(bool isOpen);
    void SetOwnColliderActive(bool isActive);
};

}  // namespace Brisa::Runner
