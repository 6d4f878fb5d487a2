/*
 * Answers the runner's questions about upgrades and car level from the live scene, with fallbacks
 * when a controller is absent. Nothing is cached: each read-out searches the scene again, and each
 * Instance call checks for an installed source first.
 */
#include "runner/controllers/RunnerProgression.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "progression/LevelExperienceController.h"
#include "progression/UpgradeContainer.h"
#include "stats/GameStatKeys.h"
#include "stats/PlayerData.h"
#include "stats/PlayerStats.h"

namespace Brisa::Runner {
namespace {

using Game::UpgradeType;

// Gives null both without a running engine and without such an object, so callers need a single
// test.
template <typename T>
const T* FindInScene() {
    Platform::Engine* engine = Platform::Engine::TryCurrent();
    return engine ? engine->GetScene().FindObjectOfType<T>() : nullptr;
}

class GameProgression final : public IRunnerProgression {
public:
    int GetWeaponUpgradeLevel() const override {
        if (const auto* upgrades = FindInScene<Game::UpgradeContainer>())
            return upgrades->GetLevelOfUpgrade(UpgradeType::Weapon);
        if (!MorStats::PlayerStats::HasStat(Game::StatKeys::WeaponLevel))
            return 1;
        return Game::PlayerData::Instance().WeaponLevel();
    }
    float GetWeaponCoefOfLevel(int upgradeLevel) const override {
        const auto* upgrades = FindInScene<Game::UpgradeContainer>();
        if (!upgrades)
            return static_cast<float>(upgradeLevel + 1);
        // The inner max keeps the upper bound at 1 or more, as std::clamp requires bounds in order
        // even for an empty table. With 5 levels, 9 becomes 5 and 0 becomes 1.
        const int levels = upgrades->GetAmountOfUpgrade(UpgradeType::Weapon);
        return upgrades->GetCoefOfUpgradeType(UpgradeType::Weapon,
                                              std::clamp(upgradeLevel, 1, std::max(levels, 1)));
    }
    float GetCurrentAttackSpeedCoef() const override {
        const auto* upgrades = FindInScene<Game::UpgradeContainer>();
        return upgrades ? upgrades->GetCurrentCoefOfUpgradeType(UpgradeType::AttackSpeed) : 1.0f;
    }
    int GetCurrentCarLevel() const override {
        const auto* experience = FindInScene<Game::LevelExperienceController>();
        return experience ? experience->GetLevel() : 1;
    }
    float GetCurrentIncomeCoef() const override {
        const auto* upgrades = FindInScene<Game::UpgradeContainer>();
        return upgrades ? upgrades->GetCurrentCoefOfUpgradeType(UpgradeType::Income) : 1.0f;
    }
};

const IRunnerProgression* installed = nullptr;

}  // namespace

const IRunnerProgression& RunnerProgression::Instance() {
    // Built on the first call and stateless, so switching sources back and forth loses nothing. A
    // reference obtained before SetSource still points to the earlier source.
    static const GameProgression game;
    return installed ? *installed : game;
}

void RunnerProgression::SetSource(const IRunnerProgression* source) {
    installed = source;
}

}  // namespace Brisa::Runner
