#pragma once
// The car level reached during one runner level, driven by collected experience.
//
// Entry i of the level table is the total experience needed to leave car level i + 1; the
// highest car level is the number of entries. Each level starts again at car level 1 with
// the Experience upgrade's coefficient as experience and climbs, at once, every car level
// that experience covers (LevelChanged once per level). Buying the Experience upgrade does
// the same reset mid-level. Other gains (ChangeExperience) climb at most one level per gain;
// the next gain catches up.
//
// The bar's progress inside a car level above 1 is the share of the way between the
// previous and the current threshold: (collected - previous) / (current - previous).
//
// The table comes from the editor field "_levels" ([{"level": 1,
// "requiredExperienceToNextLevel": 100}, …]) or, when "_levelTable" names an
// ExperienceLevels data asset ({"asset": "Progression/ExperienceLevels"}), from that asset
// at creation. The level and experience are not saved.
//
// Loading the ExperienceLevels asset fails, with the file and the reason, unless it holds
// at least one threshold and the thresholds are positive and rising strictly (the bar
// divides by the distance between two of them). GetExperienceOfLevel of a level below 1 is
// 0: no experience is needed to be there. When no UpgradeContainer can be had (while the
// application quits) a level starts with no experience, and that is logged.

#include <string>
#include <vector>

#include "framework/utils/Event.h"
#include "framework/utils/Singleton.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/DataAsset.h"
#include "platform/resources/DataAssetRegistry.h"
#include "progression/UpgradeType.h"

namespace Brisa::Game {

struct Level {
    int level = 0;
    float requiredExperienceToNextLevel = 0.0f;
    void Reflect(Platform::FieldVisitor& visitor);
};

class ExperienceLevels : public Platform::DataAsset {
public:
    std::vector<Level> Levels;
    void Reflect(Platform::FieldVisitor& visitor) override;
    std::string Validate() const override;
};

inline const Platform::DataAssetType<ExperienceLevels> kExperienceLevelsDataAssetType{
    "ExperienceLevels"};

class LevelExperienceController : public TillerUtils::Singleton<LevelExperienceController> {
public:
    static constexpr float ExperienceBeyondTable = 9999.0f;

    static inline TillerUtils::Event<> ExperienceChanged;
    static inline TillerUtils::Event<int> LevelChanged;

    // Listens to the level's Started and to UpgradedStat from its first frame, stops
    // while inactive and listens again when re-activated.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ChangeExperience(float amountToGain);
    void SetCollectedExperience(float experience);
    // One level up when the experience reaches the current level's threshold.
    bool HandleLeveling();
    // Car level 1 with the Experience upgrade's experience, then every level it covers.
    void SetInitialExperience();

    float GetExperience() const { return _collectedExperience; }
    int GetLevel() const { return _currentLevel; }
    int LevelCount() const { return static_cast<int>(_levels.size()); }
    float GetExperienceOfLevel(int level) const;
    float GetExperiencePercentage() const;

    void SetLevels(std::vector<Level> levels) { _levels = std::move(levels); }
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    void OnSingletonAwake() override;

private:
    void Subscribe();
    void OnUpgradedStat(UpgradeType upgradeType);

    std::vector<Level> _levels;
    Platform::Ref<ExperienceLevels> _levelTable;
    float _collectedExperience = 0.0f;
    int _currentLevel = 1;
    bool _hasStarted = false;
    TillerUtils::EventToken _startedToken = 0;
    TillerUtils::EventToken _upgradedToken = 0;
};

inline const Platform::ComponentType<LevelExperienceController>
    kLevelExperienceControllerComponentType{"LevelExperienceController"};

}  // namespace Brisa::Game
