#pragma once
// ShootingEnemyObstacle: an enemy obstacle that also fires bullets down the track once the
// run has started.
//
// While enabled it listens to InLevelController::GameStarted, which makes it active (the
// listener is dropped when it is disabled; it stays active after that). On its first frame
// it makes its BulletShooter: pool tag "EnemyBullet", damage `_damage`, range
// `_shootingRange`, speed 25 (no bonus), muzzle `bulletSpawnTransform`.
//
// Every frame while active: when it may shoot, it stops being able to and raises Shot (the
// view starts the shoot animation); otherwise Cooldown() counts the frame time and, when
// the count reaches `_cooldown`, resets it and allows the next Shot. So Shot comes on the
// first frame of the run and then every `_cooldown` seconds plus one frame. The bullet
// itself leaves only from the shoot animation's "OnShoot" event (OnShoot → Shoot): one
// bullet along the muzzle's forward direction, after which it may not shoot until the
// cooldown has run. Without that event no bullet is ever fired. The loop does not look at
// death; it ends when the object is deactivated (the view does so after the death).
//
// Configuration error: no muzzle — an error line at the first frame, and it never fires.
//
// Editor fields: the EnemyObstacleBehavior ones, "bulletSpawnTransform" (the muzzle; its
// forward is the direction of fire), "_shootingRange" (5, the bullet's travel),
// "_cooldown" (2 s).

#include <memory>
#include <string_view>

#include "framework/utils/Event.h"
#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/BulletShooter.h"
#include "runner/controllers/enemies/EnemyObstacleBehavior.h"

namespace Brisa::Runner {

class ShootingEnemyObstacle : public EnemyObstacleBehavior {
public:
    static constexpr const char* BulletTag = "EnemyBullet";
    static constexpr std::string_view ShootEventName = "OnShoot";

    void OnShoot();
    void Shoot();
    void Cooldown();

    bool IsActive() const { return _isActive; }
    bool CanShoot() const { return _canShoot; }
    BulletShooter* GetBulletShooter() const { return _bulletShooter.get(); }

    void OnAnimationEvent(std::string_view eventName) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void OnGameStarted() { _isActive = true; }

    Platform::Ref<Platform::Transform> bulletSpawnTransform;
    float _shootingRange = 5;
    float _cooldown = 2;
    std::unique_ptr<BulletShooter> _bulletShooter;
    float _cooldownCounter = 0;
    bool _canShoot = true;
    bool _isActive = false;
    TillerUtils::EventToken _gameStartedToken = 0;
};

inline const Platform::ComponentType<ShootingEnemyObstacle> kShootingEnemyObstacleComponentType{
    "ShootingEnemyObstacle"};

}  // namespace Brisa::Runner
