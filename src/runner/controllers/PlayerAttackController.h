#pragma once
// PlayerAttackController: the car's own gun (element 0 of the player's attack controllers).
//
// Initialize(muzzle) makes its BulletShooter for the pool tag "PlayerBullet" with the
// current damage and range and the speed bonus `_bulletSpeed` (the player car overwrites
// the speed before the first shot).
//
// Fire cycle (Attack): a delayed call of 1 s on unscaled time whose time scale is fixed
// at creation to the fire rate
//     k = attack-speed upgrade coefficient + `_attackSpeed` × 0.01
// so it fires after 1 / k seconds. When it ends, and the gun is still on, the shooter
// takes the current damage and range and fires one bullet; then, if still on, the next
// cycle begins. Attack-speed changes count from the next cycle. Switching off lets the
// pending cycle end without a shot or successor; switching on again starts a new cycle,
// and when that happens before the old one ended both run side by side from then on.
// The rate never goes below MinimumFireRate: a run of bad attack-speed gates slows the gun
// to one shot every 10 s instead of freezing the cycle for the rest of the run.
//
// SetWeaponDamage(level): damage := the weapon upgrade coefficient of upgrade level
// level × WeaponLevelPerModel − 1 (the last upgrade level of weapon model `level`).
//
// Editor fields: "_damage" (5), "_bulletSpeed" (speed bonus, 0).

#include <memory>
#include <string>

#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/AttackControllerBase.h"
#include "runner/controllers/BulletShooter.h"
#include "runner/controllers/IAttackingElement.h"

namespace Brisa::Runner {

class PlayerAttackController : public AttackControllerBase, public IAttackingElement {
public:
    static constexpr const char* BulletTag = "PlayerBullet";
    static constexpr float MinimumFireRate = 0.1f;

    void Initialize(Platform::Transform* shootingPos);

    void StartAttack() override { Attack(); }
    void Attack() override;

    void SetWeaponDamage(int level);
    float GetDamage() const override { return _damage; }
    void SetRange(float range) override { _attackRange = range; }
    float GetRange() const override { return _attackRange; }
    std::string GetBulletTag() const override { return BulletTag; }
    // Shooter speed := its base speed + `bulletSpeed`.
    void SetBulletSpeed(float bulletSpeed);
    void SetShootingPos(Platform::Transform* shootingPos);

    // Null before Initialize.
    BulletShooter* GetBulletShooter() const { return _bulletShooter.get(); }
    // Shots per second of a cycle begun now.
    float GetFireRate() const;

    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void OnAttackDelayEnded();

    std::unique_ptr<BulletShooter> _bulletShooter;
    float _damage = 5.0f;
    float _bulletSpeed = 0;
};

inline const Platform::ComponentType<PlayerAttackController> kPlayerAttackControllerComponentType{
    "PlayerAttackController"};

}  // namespace Brisa::Runner
