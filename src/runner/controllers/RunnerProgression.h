#pragma once
// The numbers the runner reads from the progression between levels: the weapon,
// attack-speed and income upgrades and the car level that experience has reached.
//
//   IRunnerProgression    the five read-outs
//   RunnerProgression     the source in use: one installed with SetSource (tests), or the
//                         game's own, which reads the scene's UpgradeContainer and
//                         LevelExperienceController
//
// The game's source finds the two controllers in the current scene without creating them.
// Without an UpgradeContainer it answers with the player's stored WeaponLevel (1 while the
// player data is not loaded), a weapon coefficient of L + 1 for upgrade level L, and
// attack-speed and income coefficients of 1; without a LevelExperienceController, car
// level 1. A weapon upgrade level beyond the weapon table takes the table's last entry
// (and one below 1 its first), so a car whose weapon and car level outgrow the table keeps
// shooting with the strongest damage instead of failing.
//
// The notifications are the controllers' own: UpgradeContainer::UpgradedStat (the weapon
// upgrade was bought) and LevelExperienceController::LevelChanged (a new car level).
//
// Main thread only. An installed source must outlive its installation (clear it with
// SetSource(nullptr) before it goes).

namespace Brisa::Runner {

class IRunnerProgression {
public:
    virtual ~IRunnerProgression() = default;

    // The player's level of the weapon upgrade (it picks the weapon model at run start).
    virtual int GetWeaponUpgradeLevel() const = 0;
    // The weapon upgrade's coefficient at `upgradeLevel`: the damage of one bullet.
    virtual float GetWeaponCoefOfLevel(int upgradeLevel) const = 0;
    // The attack-speed upgrade's coefficient at the player's current level of it.
    virtual float GetCurrentAttackSpeedCoef() const = 0;
    // The car level the collected experience has reached in the running level.
    virtual int GetCurrentCarLevel() const = 0;
    // The income upgrade's coefficient at the player's current level of it: what one
    // collected end-zone coin is worth. 1 unless a source says otherwise.
    virtual float GetCurrentIncomeCoef() const { return 1.0f; }
};

class RunnerProgression {
public:
    RunnerProgression() = delete;

    static const IRunnerProgression& Instance();
    // Null goes back to the game's source.
    static void SetSource(const IRunnerProgression* source);
};

}  // namespace Brisa::Runner
