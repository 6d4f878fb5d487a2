#pragma once
// WeaponGate: a gate for StatType::WeaponLevel that offers a weapon upgrade level and
// levels it up as it absorbs bullet damage. Driving through sets the car's WeaponLevel to
// the gate's effect (a setting stat), and the car mounts model effect / 4 + 1.
//
// Experience: each hit it takes (while switched on) adds the damage to `_experience`,
// clamped to 0 … `_requiredExpToLevelUp` + 1, and raises ExperienceChanged; once the
// experience reaches `_requiredExpToLevelUp` it empties (ExperienceChanged again) and the
// effect goes one level up; then the hit feedback runs. Every frame while there is
// experience it drains by `_regenerationRate` per second of game time (ExperienceChanged
// each frame), so an unshot gate's bar empties.
//
// Minimum: ResetMinimumWeaponLevel() reads the model number m of the weapon mounted on the
// object tagged "Player" and makes the effect max(_initialChangeAmount, m × 4 − 1): the
// gate never offers less than the last level of the mounted model. It runs when the run
// starts (GameStarted) and whenever the player's weapon is re-mounted
// (PlayerWeaponLevelChanged), replacing what shooting had added. Without a player or a
// mounted weapon a warning is logged and the effect stays.
//
// Editor fields: the gate's, "_requiredExpToLevelUp" (10), "_regenerationRate" (0.2).

#include "framework/utils/Event.h"
#include "framework/utils/Subscription.h"
#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/gates/BaseGateBehavior.h"

namespace Brisa::Runner {

class WeaponGate : public BaseGateBehavior {
public:
    TillerUtils::Event<> ExperienceChanged;

    void TakeDamage(float damage) override;

    void SetExperience(float newExperience);
    float GetExperience() const { return _experience; }
    float GetExperiencePercentage() const { return _experience / _requiredExpToLevelUp; }
    void InvokeExperienceChanged() { ExperienceChanged.Invoke(); }
    void ResetMinimumWeaponLevel();
    void HandleLeveling();
    void Regenerate();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void Listen();
    float ClampExperience(float experience) const;
    void OnGameStarted();

    float _experience = 0;
    float _requiredExpToLevelUp = 10.0f;
    float _regenerationRate = 0.2f;
    TillerUtils::Subscription _gameStarted;
    TillerUtils::Subscription _weaponChanged;
};

inline const Platform::ComponentType<WeaponGate> kWeaponGateComponentType{"WeaponGate"};

}  // namespace Brisa::Runner
