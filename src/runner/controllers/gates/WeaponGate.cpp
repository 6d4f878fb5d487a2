/*
 * Runs a small experience bar on top of the stat gate: hits fill it, time drains it, and a full
 * bar becomes one more offered level. TakeDamage and Update both change the experience through
 * SetExperience, which clamps it and notifies listeners. Separately, game start and weapon changes
 * recompute the offered level from the mounted weapon, leaving the experience as it is.
 */
#include "runner/controllers/gates/WeaponGate.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "runner/controllers/InLevelController.h"
#include "runner/controllers/PlayerController.h"
#include "runner/model/Constants.h"

namespace Brisa::Runner {

void WeaponGate::Start() {
    Listen();
    // Lets listeners draw the bar before any hit has landed.
    ExperienceChanged.Invoke();
}

void WeaponGate::OnEnable() {
    if (HasStarted())
        Listen();
}

void WeaponGate::Listen() {
    _gameStarted =
        TillerUtils::Subscription::To(InLevelController::GameStarted, [this] { OnGameStarted(); });
    _weaponChanged = TillerUtils::Subscription::To(PlayerController::PlayerWeaponLevelChanged,
                                                   [this] { OnGameStarted(); });
}

void WeaponGate::OnDisable() {
    _gameStarted.Reset();
    _weaponChanged.Reset();
}

void WeaponGate::OnGameStarted() {
    ResetMinimumWeaponLevel();
    ExperienceChanged.Invoke();
}

void WeaponGate::Update() {
    // An empty bar is left alone, so it raises no event each frame.
    if (_experience > 0)
        Regenerate();
}

void WeaponGate::TakeDamage(float damage) {
    if (!CanTakeDamage())
        return;
    SetExperience(_experience + damage);
    // Must follow SetExperience, which may fill the bar. With 8 of 10 and a hit of 5, 13 is
    // clamped to 11, the level rises and the bar restarts at 0; the surplus is lost.
    HandleLeveling();
    OnTookDamage(damage);
}

void WeaponGate::SetExperience(float newExperience) {
    _experience = ClampExperience(newExperience);
    ExperienceChanged.Invoke();
}

void WeaponGate::HandleLeveling() {
    if (_experience < _requiredExpToLevelUp)
        return;
    _experience = 0;
    // Listeners called here still read the old effect, as the level is added afterwards.
    ExperienceChanged.Invoke();
    _changeAmount += 1;
}

void WeaponGate::Regenerate() {
    SetExperience(_experience - Platform::Time::DeltaTime() * _regenerationRate);
}

float WeaponGate::ClampExperience(float experience) const {
    // The extra 1 keeps the level-up threshold within the clamped range.
    return std::clamp(experience, 0.0f, _requiredExpToLevelUp + 1);
}

void WeaponGate::ResetMinimumWeaponLevel() {
    Platform::GameObject* player = Platform::Engine::Instance().GetScene().FindWithTag("Player");
    auto* controller = player ? player->GetComponent<PlayerController>() : nullptr;
    Game::Weapon* weapon = controller ? controller->GetEquippedWeapon() : nullptr;
    if (!weapon) {
        Platform::Debug::LogWarning("WeaponGate: " + name() + " finds no player weapon");
        return;
    }
    // With 4 levels per model, model 2 gives 2 × 4 - 1 = 7. If the initial amount is 5, the added
    // part becomes 2; if it is 9, the added part is 0 and the effect stays 9.
    const float lastLevelOfModel =
        static_cast<float>(weapon->Level() * Constants::WeaponLevelPerModel - 1);
    _changeAmount = std::max(_initialChangeAmount, lastLevelOfModel) - _initialChangeAmount;
}

void WeaponGate::Reflect(Platform::FieldVisitor& visitor) {
    BaseGateBehavior::Reflect(visitor);
    Platform::Field(visitor, "_requiredExpToLevelUp", _requiredExpToLevelUp);
    Platform::Field(visitor, "_regenerationRate", _regenerationRate);
}

}  // namespace Brisa::Runner
