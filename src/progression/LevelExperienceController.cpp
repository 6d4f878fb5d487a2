/*
 * Turns an experience total into a car level by walking a table of cumulative thresholds, and
 * announces both values through static events. Start or a later OnEnable hooks the controller to
 * LevelBehaviour::Started and UpgradeContainer::UpgradedStat, and either event can lead to
 * SetInitialExperience, which resets the level and climbs again. Gains in between enter through
 * ChangeExperience, and both paths raise the level in HandleLeveling. _currentLevel counts from 1
 * while _levels is indexed from 0, so the current threshold sits at _currentLevel - 1.
 */
#include "progression/LevelExperienceController.h"

#include <fmt/format.h>
#include "flow/level/LevelBehaviour.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "progression/UpgradeContainer.h"

namespace Brisa::Game {

void Level::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "level", level);
    Platform::Field(visitor, "requiredExperienceToNextLevel", requiredExperienceToNextLevel);
}

void ExperienceLevels::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_levels", Levels);
}

std::string ExperienceLevels::Validate() const {
    if (Levels.empty())
        return "\"_levels\" holds no threshold";
    // Starting from 0 forces the first threshold to be positive too. Thresholds 100, 100 fail at
    // index 1, because the second is not above the first.
    float previous = 0.0f;
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        const float threshold = Levels[i].requiredExperienceToNextLevel;
        if (threshold <= previous)
            return fmt::format("\"_levels[{}]\": the threshold {} is not above {}", i, threshold,
                               previous);
        previous = threshold;
    }
    return {};
}

void LevelExperienceController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_levels", _levels);
    Platform::Field(visitor, "_levelTable", _levelTable);
}

void LevelExperienceController::OnSingletonAwake() {
    // The rows are copied over whatever "_levels" held, so the asset wins when both are set.
    if (_levelTable)
        _levels = _levelTable->Levels;
}

void LevelExperienceController::Start() {
    _hasStarted = true;
    Subscribe();
}

void LevelExperienceController::OnEnable() {
    if (_hasStarted)
        Subscribe();
}

void LevelExperienceController::Subscribe() {
    // A non-zero token marks a live subscription, so a repeated call cannot add the handlers
    // twice. OnDisable zeroes it to let the next call through.
    if (_startedToken != 0)
        return;
    _startedToken = LevelBehaviour::Started.Add([this] { SetInitialExperience(); });
    _upgradedToken =
        UpgradeContainer::UpgradedStat.Add([this](UpgradeType type) { OnUpgradedStat(type); });
}

void LevelExperienceController::OnDisable() {
    LevelBehaviour::Started.Remove(_startedToken);
    UpgradeContainer::UpgradedStat.Remove(_upgradedToken);
    _startedToken = _upgradedToken = 0;
}

void LevelExperienceController::OnUpgradedStat(UpgradeType upgradeType) {
    if (upgradeType == UpgradeType::Experience)
        SetInitialExperience();
}

void LevelExperienceController::SetInitialExperience() {
    _currentLevel = 1;
    const UpgradeContainer* upgrades = UpgradeContainer::Instance();
    if (!upgrades)
        Platform::Debug::LogError(
            "LevelExperienceController: no UpgradeContainer in the scene; the level starts "
            "without experience");
    _collectedExperience =
        upgrades ? upgrades->GetCurrentCoefOfUpgradeType(UpgradeType::Experience) : 0.0f;
    ExperienceChanged.Invoke();
    // Each pass climbs one level. With thresholds 100, 250, 500, 900 and a coefficient of 300, two
    // passes succeed and the third stops at level 3, since 300 is below 500.
    while (HandleLeveling()) {
    }
}

void LevelExperienceController::ChangeExperience(float amountToGain) {
    _collectedExperience += amountToGain;
    ExperienceChanged.Invoke();
    HandleLeveling();
}

void LevelExperienceController::SetCollectedExperience(float experience) {
    _collectedExperience = experience;
    ExperienceChanged.Invoke();
}

bool LevelExperienceController::HandleLeveling() {
    // The last entry never triggers a climb: with three entries, level 3 is the top. An empty
    // table stops here as well, before _levels is indexed.
    if (_currentLevel >= LevelCount())
        return false;
    if (_collectedExperience < _levels[_currentLevel - 1].requiredExperienceToNextLevel)
        return false;
    ++_currentLevel;
    LevelChanged.Invoke(_currentLevel);
    return true;
}

float LevelExperienceController::GetExperienceOfLevel(int level) const {
    if (level < 1)
        return 0.0f;
    if (level - 1 >= LevelCount())
        return ExperienceBeyondTable;
    return _levels[level - 1].requiredExperienceToNextLevel;
}

float LevelExperienceController::GetExperiencePercentage() const {
    if (_currentLevel - 1 >= LevelCount())
        return 0.0f;
    const float current = _levels[_currentLevel - 1].requiredExperienceToNextLevel;
    if (_currentLevel == 1)
        return _collectedExperience / current;
    // At level 2 with thresholds 100 and 250, a total of 175 gives 75 / 150 = 0.5.
    const float previous = _levels[_currentLevel - 2].requiredExperienceToNextLevel;
    return (_collectedExperience - previous) / (current - previous);
}

}  // namespace Brisa::Game
