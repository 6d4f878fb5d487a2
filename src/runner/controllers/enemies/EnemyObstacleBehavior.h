#pragma once
// EnemyObstacleBehavior: an enemy vehicle standing (or patrolling) on the track that
// knocks the player car back whenever the car runs into it.
//
// Contact: when a collider tagged "Player" enters this object's trigger volume while the
// enemy is interactable, the car's PlayerController is remembered (the first time), Attack
// is raised (the view plays the attack) and DamagePlayer() deals `_damage` to the car.
// Every contact counts; the car's own immunity during a knock-back keeps it to one push
// per second. Contacts of other tags are ignored. A dead enemy has its collider off and so
// meets nothing. OnTriggerWithPlayer(d) does the same for a given subject without the tag
// check (the subject is remembered when it is a PlayerController).
//
// Animation hooks: the enemy's Animator sits on this object, and its events reach this
// component by name (IAnimationEventReceiver):
//   "OnHit"    OnHit(): DamagePlayer() alone — the moment of impact in the attack clip;
//   "OnShoot"  handled by ShootingEnemyObstacle.
// Neither is called from code.
//
// As an obstacle it never reports itself triggered (GetIsTriggered() is always false and
// SetIsTriggered does nothing): it stays dangerous for the whole run. InvokeShootEvent()
// raises Shot.
//
// Editor fields: the EnemyVehicleBase ones, "_damage" (dealt on contact and by its
// bullets), "_isInteractable" (true).

#include <string_view>

#include "framework/utils/Event.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/PlayerController.h"
#include "runner/controllers/enemies/EnemyVehicleBase.h"
#include "runner/model/IObstacle.h"

namespace Brisa::Runner {

class EnemyObstacleBehavior : public EnemyVehicleBase,
                              public IObstacle,
                              public Platform::IAnimationEventReceiver {
public:
    static constexpr std::string_view HitEventName = "OnHit";

    TillerUtils::Event<> Attack;
    TillerUtils::Event<> Shot;

    void OnTriggerWithPlayer(IDamageable& targetDamageable) override;
    bool GetIsTriggered() const override { return false; }
    void SetIsTriggered(bool) override {}
    float GetDamage() const override { return _damage; }

    void DamagePlayer();
    void OnHit();
    bool IsDead() const { return _isDead; }
    void InvokeShootEvent() { Shot.Invoke(); }
    bool IsInteractable() const { return _isInteractable; }
    void SetIsInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    PlayerController* GetPlayerController() const { return _playerController.Get(); }

    void OnAnimationEvent(std::string_view eventName) override;
    void OnTriggerEnter(Platform::Collider& other) override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    float _damage = 0;
    bool _isInteractable = true;

private:
    void AttackPlayer(PlayerController* player);

    Platform::Ref<PlayerController> _playerController;
};

inline const Platform::ComponentType<EnemyObstacleBehavior> kEnemyObstacleBehaviorComponentType{
    "EnemyObstacleBehavior"};

}  // namespace Brisa::Runner
