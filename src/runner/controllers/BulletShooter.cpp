/*
 * Turns one call into one pooled bullet in flight: the muzzle is read once, a bullet is taken from
 * the pool, given its damage and sent off on a tween that ends by deactivating it. The shooter
 * keeps no reference to a fired bullet, so later setter calls affect only the next shots.
 */
#include "runner/controllers/BulletShooter.h"

#include "flow/pool/ObjectPool.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "runner/controllers/projectiles/DamagingProjectiles.h"

namespace Brisa::Runner {

BulletShooter::BulletShooter(Platform::Transform* shooterTransform)
    : _shooterTransform(shooterTransform) {}

BulletShooter::BulletShooter(std::string bulletTag, float damage, float range, float bulletSpeed,
                             Platform::Transform* shooterTransform)
    : _bulletTag(std::move(bulletTag)),
      _damage(damage),
      _range(range),
      _bulletSpeed(BaseBulletSpeed + bulletSpeed),
      _shooterTransform(shooterTransform) {}

Platform::GameObject* BulletShooter::Shoot() {
    if (!_shooterTransform) {
        Platform::Debug::LogError("BulletShooter: no muzzle to shoot " + _bulletTag + " from");
        return nullptr;
    }
    const Platform::Vector3 muzzle = _shooterTransform->Position();
    // With a muzzle at z = 2 facing +z and a range of 40, the bullet ends at z = 42.
    const Platform::Vector3 target = muzzle + _shooterTransform->Forward() * _range;
    Platform::GameObject* bullet = Game::ObjectPool::Instance()->SpawnFromPool(
        _bulletTag, muzzle, Platform::Quaternion(1, 0, 0, 0), true);
    if (!bullet)
        return nullptr;
    if (auto* projectile = bullet->GetComponent<DamagingProjectileBehavior>())
        projectile->SetupProjectile(_damage);
    else
        Platform::Debug::LogError("BulletShooter: " + _bulletTag + " has no projectile");
    // Being speed-based, the tween takes longer for a longer range: 40 units at 39 per second last
    // about 1.03 s.
    Platform::Tween::Move(bullet->GetTransform(), target, _bulletSpeed)
        .SetSpeedBased()
        .SetEase(Platform::Ease::Linear)
        .OnComplete([bullet] { bullet->SetActive(false); });
    return bullet;
}

}  // namespace Brisa::Runner
