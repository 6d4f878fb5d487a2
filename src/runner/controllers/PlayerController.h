#pragma once
// PlayerController: the player car of a runner level. It sits on the object tagged
// "Player", next to a trigger collider and the PlayerMovementController, owns the car's
// stat block, mounts the weapon and car models the stats call for, and reacts to what it
// drives into. It has no health: a hit costs distance and time.
//
// First frame: attack controller 0 (a PlayerAttackController) makes its bullet shooter at
// `_weaponPosition`; the movement component is looked up; the weapon of the weapon
// upgrade level and the car of the current car level (RunnerProgression) are mounted;
// Initialize(); then it listens to InLevelController::GameStarted and, until the run
// starts, to UpgradeContainer::UpgradedStat (a bought weapon upgrade becomes the WeaponLevel
// stat, and the weapon follows) and LevelExperienceController::LevelChanged (the new car
// level becomes the CarLevel stat, and the car follows). All three are dropped when it is
// disabled.
//
// Initialize(): a fresh block UnitStats(14, 0, 40, weapon upgrade level, 1), whose range
// can never drop below 30, then UpdateWithNewStats(), which applies the whole block:
//   1. forward speed := MovementSpeed;
//   2. bullet speed of gun 0 := 25 + MovementSpeed;
//   3. every attack controller: SetAttackSpeed(AttackSpeed), SetRange(AttackRange);
//   4. HandleWeaponChange(): when no weapon is mounted or its model number is below the
//      WeaponLevel stat w, SpawnWeaponOfLevel(w);
//   5. HandleCarChange(): when no car is mounted or its level is below CarLevel c,
//      SpawnCarOfLevel(c);
//   6. gun 0's SetWeaponDamage(weapon model number + DamageBoostByCarLevel(CarLevel)).
// Stat values become integers by truncation toward zero.
//
// SpawnWeaponOfLevel(level) re-creates the weapon when none is mounted or when
// (mounted model number) / 4 < level / 4 — the test divides a model number and a weapon
// upgrade level by the same 4, so with model 2 mounted a request for level 7 (model 2
// again) re-creates model 2, while with model 4 mounted a request for level 5 keeps it.
// The new weapon comes from ItemHolders' weapon holder, under `_weaponPosition`, and its
// shooting transform becomes gun 0's muzzle. In every case it then sets gun 0's damage
// from the mounted model number and raises PlayerWeaponLevelChanged.
//
// SpawnCarOfLevel(level) puts the car holder's model of that level under the player at
// the pose of the current car, replaces the old car, pops the whole player in (local scale
// 0.1 → 1 over 0.5 s) and hands the car's parts to the movement component.
//
// Contacts (the player's trigger volume):
//   "Gate"          (ignored before the car's first frame, which makes its stat block)
//                   when the gate's TryTriggerWithGate() agrees, the block takes its
//                   stat type and then its amount (ChangeStatByType: added to a changing
//                   stat, the new value of a setting stat) and UpdateWithNewStats() runs;
//   "EndGameBlock"  the first time only: guns off, movement off, knocked back without
//                   driving on, rotations reset, and 0.5 s of real time later
//                   PlayerCollidedWithBlock is raised.
// TakeDamage(d) from an obstacle or enemy, while it can take damage: the hit feedback and
// TookDamage(d), then a knock-back that drives on: immune and stopped while the car is
// tweened 4 units back along world z over 1 s, then it can take damage and drives again.
// A new knock-back replaces one still running.
//
// The run: on GameStarted it stops listening to upgrades and level-ups, takes a fresh
// block (Initialize), and on the next tween update (a 0 s delayed call on real time)
// switches movement on and then every attack controller.
//
// Configuration errors, each an error line and the game goes on: an empty attack list or
// an element 0 that is not a PlayerAttackController (no gun), a "Gate" without a gate
// component, a gate carrying a stat the block has no entry for (AttackDamage), a missing
// weapon or car model, a template without a starting car (the new car is put at the
// player's own pose).
//
// Editor fields: the DamageableBase ones, "_attackControllers" (list of attack
// controllers, element 0 the PlayerAttackController), "_currentCar" (the starting car
// model, a child), "_weaponPosition".

#include <memory>
#include <vector>

#include "assembly/Car.h"
#include "assembly/Weapon.h"
#include "framework/utils/Event.h"
#include "framework/utils/Subscription.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/tween/TweenHandle.h"
#include "progression/UpgradeType.h"
#include "runner/controllers/AttackControllerBase.h"
#include "runner/controllers/PlayerAttackController.h"
#include "runner/controllers/PlayerMovementController.h"
#include "runner/model/DamageableBase.h"
#include "runner/model/StatType.h"
#include "runner/model/UnitStats.h"

namespace Brisa::Runner {

class PlayerController : public DamageableBase {
public:
    static inline TillerUtils::Event<> PlayerCollidedWithBlock;
    static inline TillerUtils::Event<> PlayerWeaponLevelChanged;

    static constexpr float KnockBackDistance = 4.0f;
    static constexpr float KnockBackDuration = 1.0f;

    void TakeDamage(float damage) override;
    void SetAttackControllersActive(bool isActive);
    void SpawnWeaponOfLevel(int level);
    void SpawnCarOfLevel(int carLevel);
    void DisableMovement();

    Game::Weapon* GetEquippedWeapon() const { return _equippedWeapon.Get(); }
    Game::Car* GetCurrentCar() const { return _currentCar.Get(); }
    // Null before the first frame.
    UnitStats* GetUnitStats() const { return _unitStats.get(); }
    PlayerMovementController* GetMovementController() const {
        return _playerMovementController.Get();
    }
    // Attack controller 0, or null when the list does not start with one.
    PlayerAttackController* GetPlayerAttackController() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Platform::Collider& other) override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    virtual void UpdateWithNewStats();
    virtual void OnPreperationComplete();
    void OnTookDamage(float damage) override;

private:
    void Initialize();
    void HandleWeaponChange();
    void HandleCarChange();
    void HandleStatChange(StatType type, float amount);
    void HandleGateContact(Platform::Collider& gateCollider);
    void HandleEndGameBlockContact();
    void GetKnockedBack(bool setMovementActiveAfterPush);
    void SetMovementActive(bool isActive);
    void MountWeapon(Game::Weapon& model);
    Game::Car* MountCar(Game::Car& model);
    void PopIn();

    void OnGameStarted();
    void OnUpgradedStat(Game::UpgradeType type);
    void OnLevelChanged(int newLevel);
    void ListenForGameStart();
    void ListenToProgression();
    void UnsubscribeFromProgression();

    std::vector<Platform::Ref<AttackControllerBase>> _attackControllers;
    Platform::Ref<Game::Car> _currentCar;
    Platform::Ref<Platform::Transform> _weaponPosition;
    Platform::Ref<Game::Weapon> _equippedWeapon;
    std::unique_ptr<UnitStats> _unitStats;
    Platform::Ref<PlayerMovementController> _playerMovementController;
    bool _canCollideWithEndBlock = true;

    Platform::TweenHandle _knockBack;
    Platform::TweenHandle _popIn;
    TillerUtils::Subscription _gameStarted;
    TillerUtils::Subscription _upgradedStat;
    TillerUtils::Subscription _levelChanged;
    // Whether the progression lists were heard when the car was last disabled (they are
    // dropped once the run starts); a re-enable restores what OnDisable dropped.
    bool _relistenToProgression = false;
};

inline const Platform::ComponentType<PlayerController> kPlayerControllerComponentType{
    "PlayerController"};

}  // namespace Brisa::Runner
