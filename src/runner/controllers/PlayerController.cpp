/*
 * Drives the car through a run from one stat block: Start mounts the weapon and car models,
 * GameStarted rebuilds the stats and then switches movement and guns on, gates change a stat, and
 * UpdateWithNewStats pushes the block to the movement, the attack controllers and the models.
 * Weapon upgrades and level changes are heard only until the run starts. Damage and end blocks
 * share one knock-back tween, but only after damage does the car drive on.
 */
#include "runner/controllers/PlayerController.h"

#include <string>
#include <utility>

#include "assembly/ItemHolders.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/resources/Instantiate.h"
#include "platform/tween/Tween.h"
#include "progression/LevelExperienceController.h"
#include "progression/UpgradeContainer.h"
#include "runner/controllers/DamageBoostByCarLevel.h"
#include "runner/controllers/InLevelController.h"
#include "runner/controllers/RunnerProgression.h"
#include "runner/model/Constants.h"
#include "runner/model/IGate.h"

namespace Brisa::Runner {

using Platform::Tween;
using TillerUtils::Subscription;

namespace {

constexpr float kStartSpeed = 14.0f;
constexpr float kStartAttackSpeed = 0.0f;
constexpr float kStartRange = 40.0f;
constexpr float kMinimumRange = 30.0f;
constexpr int kStartCarLevel = 1;
constexpr float kBlockReportDelay = 0.5f;
constexpr float kPopInScale = 0.1f;
constexpr float kPopInDuration = 0.5f;

// Drops the fraction, so a level stat of 2.9 still counts as level 2.
int Truncated(float value) {
    return static_cast<int>(value);
}

}  // namespace

// ---- first frame and the run

void PlayerController::Start() {
    // The gun gets its shooter before the weapon is mounted, because mounting hands over the new
    // muzzle and SetShootingPos does nothing without a shooter.
    if (PlayerAttackController* gun = GetPlayerAttackController())
        gun->Initialize(_weaponPosition.Get());
    else
        Platform::Debug::LogError("PlayerController: attack controller 0 of " + name() +
                                  " is not a PlayerAttackController");
    // Must be found before SpawnCarOfLevel, which passes the new car's parts to it and skips that
    // step while it is null.
    _playerMovementController = GetComponent<PlayerMovementController>();
    SpawnWeaponOfLevel(RunnerProgression::Instance().GetWeaponUpgradeLevel());
    SpawnCarOfLevel(RunnerProgression::Instance().GetCurrentCarLevel());
    // The stat block has to exist before the subscriptions below, since both progression handlers
    // write to it.
    Initialize();
    ListenForGameStart();
    ListenToProgression();
}

void PlayerController::OnEnable() {
    // The first enable comes before Start, when there are no stats yet; Start then subscribes by
    // itself, and only later enables do it here.
    if (!HasStarted())
        return;
    ListenForGameStart();
    if (_relistenToProgression)
        ListenToProgression();
}

void PlayerController::OnDisable() {
    // Read before the reset below. An active subscription means that no run has started, so the
    // next enable listens to upgrades again; a car disabled during a run comes back without them.
    _relistenToProgression = _upgradedStat.IsActive();
    _gameStarted.Reset();
    UnsubscribeFromProgression();
}

void PlayerController::ListenForGameStart() {
    _gameStarted = Subscription::To(InLevelController::GameStarted, [this] { OnGameStarted(); });
}

void PlayerController::ListenToProgression() {
    _upgradedStat = Subscription::To(Game::UpgradeContainer::UpgradedStat,
                                     [this](auto type) { OnUpgradedStat(type); });
    _levelChanged = Subscription::To(Game::LevelExperienceController::LevelChanged,
                                     [this](int level) { OnLevelChanged(level); });
}

void PlayerController::UnsubscribeFromProgression() {
    _upgradedStat.Reset();
    _levelChanged.Reset();
}

void PlayerController::Initialize() {
    // A fresh block discards what gates have changed. The car level restarts at 1, yet a mounted
    // car of a higher level stays, because HandleCarChange only replaces a car with a higher one.
    _unitStats = std::make_unique<UnitStats>(kStartSpeed, kStartAttackSpeed, kStartRange,
                                             RunnerProgression::Instance().GetWeaponUpgradeLevel(),
                                             kStartCarLevel);
    _unitStats->SetStatRange(StatType::AttackRange, kMinimumRange,
                             static_cast<float>(UnitStats::invalidNumber));
    UpdateWithNewStats();
}

void PlayerController::OnGameStarted() {
    // Upgrade listening ends before the stats are rebuilt, so the run uses the weapon level stored
    // at this moment and later upgrades do not touch it.
    UnsubscribeFromProgression();
    Initialize();
    Tween::DelayedCall(
        0.0f, [this] { OnPreperationComplete(); }, true)
        .SetTarget(*this);
}

void PlayerController::OnPreperationComplete() {
    SetMovementActive(true);
    SetAttackControllersActive(true);
}

void PlayerController::OnUpgradedStat(Game::UpgradeType type) {
    if (type != Game::UpgradeType::Weapon)
        return;
    _unitStats->ChangeStatByType(
        StatType::WeaponLevel,
        static_cast<float>(RunnerProgression::Instance().GetWeaponUpgradeLevel()));
    HandleWeaponChange();
}

void PlayerController::OnLevelChanged(int newLevel) {
    _unitStats->ChangeStatByType(StatType::CarLevel, static_cast<float>(newLevel));
    HandleCarChange();
}

// ---- applying the stat block

void PlayerController::UpdateWithNewStats() {
    // One stat feeds two speeds: it is the car's own speed and the bonus on the bullets' base
    // speed, so 14 gives bullets of 25 + 14 = 39 and a speed gate changes both.
    const float speed = _unitStats->GetStatByType(StatType::MovementSpeed);
    if (_playerMovementController)
        _playerMovementController->SetMovementSpeed(speed);
    PlayerAttackController* gun = GetPlayerAttackController();
    if (gun)
        gun->SetBulletSpeed(speed);
    // Every attack controller gets attack speed and range, while bullet speed and weapon damage go
    // to the first one alone.
    for (const auto& controller : _attackControllers) {
        if (!controller)
            continue;
        controller->SetAttackSpeed(_unitStats->GetStatByType(StatType::AttackSpeed));
        controller->SetRange(_unitStats->GetStatByType(StatType::AttackRange));
    }
    HandleWeaponChange();
    HandleCarChange();
    // Has to follow the two model updates: they may mount another weapon, and SpawnWeaponOfLevel
    // sets a damage without the car's share. Here both count, so a weapon of level 3 on a car of
    // level 2 passes 3 + 2 = 5.
    if (gun && _equippedWeapon) {
        const int carLevel = Truncated(_unitStats->GetStatByType(StatType::CarLevel));
        gun->SetWeaponDamage(_equippedWeapon->Level() +
                             DamageBoostByCarLevel::GetDamageBoostByCarLevel(carLevel));
    }
}

void PlayerController::HandleWeaponChange() {
    const int weaponLevel = Truncated(_unitStats->GetStatByType(StatType::WeaponLevel));
    // Works upwards only: when a gate lowers the weapon level, the mounted weapon stays.
    if (!_equippedWeapon || _equippedWeapon->Level() < weaponLevel)
        SpawnWeaponOfLevel(weaponLevel);
}

void PlayerController::HandleCarChange() {
    const int carLevel = Truncated(_unitStats->GetStatByType(StatType::CarLevel));
    // As with the weapon, a lower car level leaves the mounted car in place.
    if (!_currentCar || _currentCar->Level() < carLevel)
        SpawnCarOfLevel(carLevel);
}

void PlayerController::HandleStatChange(StatType type, float amount) {
    // Checked before anything changes, so a gate for a stat the car lacks leaves the stats, guns
    // and models as they were.
    if (!_unitStats->HasStat(type)) {
        Platform::Debug::LogError(std::string("PlayerController: a gate changes ") +
                                  ToString(type) + ", which the car has no stat for");
        return;
    }
    _unitStats->ChangeStatByType(type, amount);
    UpdateWithNewStats();
}

// ---- models

void PlayerController::SpawnWeaponOfLevel(int level) {
    constexpr int perModel = Constants::WeaponLevelPerModel;
    const int current = _equippedWeapon ? _equippedWeapon->Level() : 0;
    // Integer division groups levels into models, so a rise within one group keeps the mounted
    // weapon. If a group held 10 levels, going from 12 to 19 would keep it (1 and 1) and going to
    // 20 would replace it (1 < 2).
    if (!_equippedWeapon || current / perModel < level / perModel) {
        if (Game::Weapon* model =
                Game::ItemHolders::Instance()->WeaponHolder().GetWeaponOfLevel(level))
            MountWeapon(*model);
    }
    // Runs whether or not a model was swapped, as does the event below. When the holder has no
    // model for the level, the damage is that of the weapon still mounted.
    PlayerAttackController* gun = GetPlayerAttackController();
    if (gun && _equippedWeapon)
        gun->SetWeaponDamage(_equippedWeapon->Level());
    PlayerWeaponLevelChanged.Invoke();
}

void PlayerController::MountWeapon(Game::Weapon& model) {
    // Without a weapon position the weapon hangs on the player object itself.
    Platform::Transform* mount = _weaponPosition ? _weaponPosition.Get() : &GetTransform();
    Platform::GameObject& copy = Platform::Instantiate(model.GetGameObject(), mount);
    auto* weapon = copy.GetComponent<Game::Weapon>();
    // The shooter moves to the new muzzle before the old weapon is destroyed, so it is not left
    // aiming from a transform that goes away with it.
    if (PlayerAttackController* gun = GetPlayerAttackController())
        gun->SetShootingPos(weapon->GetShootingTransform().Get());
    if (_equippedWeapon)
        Platform::Destroy(_equippedWeapon->GetGameObject());
    _equippedWeapon = weapon;
}

void PlayerController::SpawnCarOfLevel(int carLevel) {
    Game::Car* model = Game::ItemHolders::Instance()->CarHolder().GetCarByLevel(carLevel);
    // A level without a model keeps the present car, with no pop-in and no change to the movement
    // controller.
    if (!model)
        return;
    Game::Car* car = MountCar(*model);
    PopIn();
    if (_playerMovementController) {
        // MountCar has already given up the old car, so the movement controller needs the new
        // car's body, tires and track spawners in place of the old ones.
        _playerMovementController->SetCarComponents(&car->GetTransform(), car->GetCarBody().Get(),
                                                    car->GetTires(), car->GetTiresToRotate(),
                                                    car->GetTireTrackSpawners());
    }
}

Game::Car* PlayerController::MountCar(Game::Car& model) {
    Platform::GameObject& copy = Platform::Instantiate(model.GetGameObject(), &GetTransform());
    // The new car takes over the old one's world position and rotation, so a swap in mid-turn does
    // not snap it straight. The old car is therefore destroyed only after its pose has been read.
    if (_currentCar) {
        copy.GetTransform().SetPositionAndRotation(_currentCar->GetTransform().Position(),
                                                   _currentCar->GetTransform().Rotation());
    } else {
        Platform::Debug::LogError("PlayerController: " + name() + " has no car to replace");
        copy.GetTransform().SetPositionAndRotation(GetTransform().Position(),
                                                   GetTransform().Rotation());
    }
    if (_currentCar)
        Platform::Destroy(_currentCar->GetGameObject());
    _currentCar = copy.GetComponent<Game::Car>();
    return _currentCar.Get();
}

void PlayerController::PopIn() {
    // Scales the whole player object, so everything parented to it grows along with the new car. A
    // pop-in still running is killed, or two tweens would write the same scale; a quick second
    // swap starts again from 0.1.
    GetTransform().SetLocalScale(Platform::Vector3(kPopInScale));
    _popIn.Kill();
    _popIn = Tween::Scale(GetTransform(), 1.0f, kPopInDuration);
}

// ---- contacts and hits

void PlayerController::OnTriggerEnter(Platform::Collider& other) {
    if (other.CompareTag("Gate"))
        HandleGateContact(other);
    else if (other.CompareTag("EndGameBlock") && _canCollideWithEndBlock)
        HandleEndGameBlockContact();
}

void PlayerController::HandleGateContact(Platform::Collider& gateCollider) {
    if (!_unitStats)
        return;  // the physics step ran before this car's first frame
    auto* gate = gateCollider.GetGameObject().GetComponent<IGate>();
    if (!gate) {
        Platform::Debug::LogError("PlayerController: " + gateCollider.name() +
                                  " is tagged Gate but has no gate");
        return;
    }
    // A gate that refuses the trigger changes nothing; its stat and amount are read only after it
    // has accepted.
    if (!gate->TryTriggerWithGate())
        return;
    const StatType type = gate->GetEffectingStatType();
    HandleStatChange(type, gate->GetEffectAmount());
}

void PlayerController::HandleEndGameBlockContact() {
    // Cleared first, so touching another end block during the push does not begin a second ending.
    _canCollideWithEndBlock = false;
    SetAttackControllersActive(false);
    SetMovementActive(false);
    // False keeps the car stopped once the push is over, whereas a damage hit passes true and
    // drives on.
    GetKnockedBack(false);
    if (_playerMovementController)
        _playerMovementController->ResetRotation();
    // The failure is reported 0.5 s later on unscaled time; until then InLevelController has not
    // been told and the run has not formally ended.
    Tween::DelayedCall(
        kBlockReportDelay, [] { PlayerCollidedWithBlock.Invoke(); }, true)
        .SetTarget(*this);
}

void PlayerController::TakeDamage(float damage) {
    if (CanTakeDamage())
        OnTookDamage(damage);
}

void PlayerController::OnTookDamage(float damage) {
    // The base class handles the damage first, then the push begins, so the knock-back follows
    // each hit that gets through.
    DamageableBase::OnTookDamage(damage);
    GetKnockedBack(true);
}

void PlayerController::GetKnockedBack(bool setMovementActiveAfterPush) {
    _canTakeDamage = false;
    SetMovementActive(false);
    // A new push replaces one still running, so two tweens do not pull at the same z, and a hit
    // just before an end block does not set the car driving again.
    _knockBack.Kill();
    // The target is fixed from the present z, so a second push starts wherever the first had got
    // to.
    const float z = GetTransform().Position().z;
    _knockBack = Tween::MoveZ(GetTransform(), z - KnockBackDistance, KnockBackDuration)
                     .OnComplete([this, setMovementActiveAfterPush] {
                         _canTakeDamage = true;
                         SetMovementActive(setMovementActiveAfterPush);
                     });
}

// ---- small helpers

void PlayerController::SetAttackControllersActive(bool isActive) {
    for (const auto& controller : _attackControllers) {
        if (controller)
            controller->SetAttackingActive(isActive);
    }
}

void PlayerController::DisableMovement() {
    SetMovementActive(false);
}

void PlayerController::SetMovementActive(bool isActive) {
    if (_playerMovementController)
        _playerMovementController->SetMovementActive(isActive);
}

PlayerAttackController* PlayerController::GetPlayerAttackController() const {
    // Callers must cope with null: the list may be empty, or its first entry may be unset or
    // another kind of attack controller.
    if (_attackControllers.empty())
        return nullptr;
    return dynamic_cast<PlayerAttackController*>(_attackControllers.front().Get());
}

void PlayerController::Reflect(Platform::FieldVisitor& visitor) {
    DamageableBase::Reflect(visitor);
    Platform::Field(visitor, "_attackControllers", _attackControllers);
    // Set in the editor so that the first MountCar has a pose to copy; that car is then destroyed
    // and replaced by the spawned one.
    Platform::Field(visitor, "_currentCar", _currentCar);
    Platform::Field(visitor, "_weaponPosition", _weaponPosition);
}

}  // namespace Brisa::Runner
