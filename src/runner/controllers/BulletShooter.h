#pragma once
// BulletShooter: fires pooled bullets straight ahead from a muzzle.
//
// Shoot() takes an object tagged `_bulletTag` from the ObjectPool at the muzzle's world
// position (no rotation), gives its projectile the shooter's damage, and tweens it in a
// straight line, linearly, at `_bulletSpeed` units per second to the muzzle position +
// muzzle forward × `_range` (both read at the moment of the shot); on arrival the bullet
// is deactivated, which returns it to the pool. The bullet does not follow the muzzle.
//
// Speeds: the shooter's speed is its base speed (25) plus a bonus; the five-argument
// constructor and SetBulletSpeed take the bonus. The one-argument constructor leaves tag,
// damage and range unset and the speed at 15 until a bonus is set.
//
// Soft failures, nothing fired: no muzzle (an error line), an unknown tag (the pool's
// warning). A bullet object without a projectile component flies but deals nothing (an
// error line).

#include <string>

#include "platform/core/GameObject.h"

namespace Brisa::Runner {

class BulletShooter {
public:
    static constexpr float BaseBulletSpeed = 25.0f;

    explicit BulletShooter(Platform::Transform* shooterTransform);
    BulletShooter(std::string bulletTag, float damage, float range, float bulletSpeed,
                  Platform::Transform* shooterTransform);

    void SetBulletTag(std::string bulletTag) { _bulletTag = std::move(bulletTag); }
    void SetBulletDamage(float damage) { _damage = damage; }
    void SetBulletRange(float range) { _range = range; }
    void SetShooterTransform(Platform::Transform* shooterTransform) {
        _shooterTransform = shooterTransform;
    }
    // Speed := base speed + `bulletSpeed`.
    void SetBulletSpeed(float bulletSpeed) { _bulletSpeed = _baseBulletSpeed + bulletSpeed; }

    // The bullet object fired, or null when nothing was fired.
    Platform::GameObject* Shoot();

    const std::string& GetBulletTag() const { return _bulletTag; }
    float GetDamage() const { return _damage; }
    float GetRange() const { return _range; }
    float GetBulletSpeed() const { return _bulletSpeed; }
    Platform::Transform* GetShooterTransform() const { return _shooterTransform.Get(); }

private:
    std::string _bulletTag;
    float _damage = 0;
    float _range = 0;
    float _baseBulletSpeed = BaseBulletSpeed;
    float _bulletSpeed = 15.0f;
    Platform::Ref<Platform::Transform> _shooterTransform;
};

}  // namespace Brisa::Runner
