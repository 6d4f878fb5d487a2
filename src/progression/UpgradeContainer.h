#pragma once
// The scene singleton that sells the four permanent upgrades.
//
// Each type has a list of UpgradeStat: entry i belongs to upgrade level i + 1; its Price is
// the cost of going from level i + 1 to i + 2 and its Coef is the upgrade's effect while at
// level i + 1. The list length is the type's maximum level. The levels themselves live in
// the player data (AttackSpeedLevel, WeaponLevel, ExperienceLevel, IncomeLevel); the
// container keeps no copy.
//
// The tables come from the editor field "_upgradeDictionary"
// ({"m_keys": [0, 1, …], "m_values": [{"data": [{"Price": 50, "Coef": 1}, …]}, …]}) or,
// when "_upgradeTables" names an UpgradeTables data asset ({"asset":
// "Progression/UpgradeTables"}), from that asset, which replaces the inline dictionary at
// creation. The level-property map is filled at creation (the component's Awake), so
// levels can be read by anything that starts after the container exists.
//
// Loading the UpgradeTables asset fails, with the file and the reason, when one of the four
// types has no list or an empty one, a key is not an upgrade type, or a price is negative.
//
// Saved levels outside their table: when the container gets its tables (at creation, and
// through SetUpgradeDictionary) every stored level is clamped to 1 … the table's length,
// with one warning naming the key, the stored value and the value used, so a broken or
// edited save can never stop the game. Should a look-up still meet a level outside its
// table (a table set in code, a level written later), it logs an error (once per type and
// problem) and uses the nearest entry; a type without entries reads price 0 and
// coefficient 0 and counts as maxed. Nothing throws.
//
// Every purchase is written to disk at once (PlayerStats::SaveDirtyStatsToDisk): the coins
// paid and the level bought are never lost to a crash.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/utils/Event.h"
#include "framework/utils/SerializableDictionary.h"
#include "framework/utils/Singleton.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/DataAsset.h"
#include "platform/resources/DataAssetRegistry.h"
#include "progression/UpgradeType.h"

namespace Brisa::Game {

struct UpgradeStat {
    float Price = 0.0f;
    float Coef = 0.0f;
    void Reflect(Platform::FieldVisitor& visitor);
};

class UpgradeStatListStorage
    : public TillerUtils::SerializableDictionaryStorage<std::vector<UpgradeStat>> {};

class UpgradeDictionary
    : public TillerUtils::SerializableDictionary<UpgradeType, std::vector<UpgradeStat>,
                                                 UpgradeStatListStorage> {};

// The four tables as one shared data asset (assets/Progression/UpgradeTables.json).
class UpgradeTables : public Platform::DataAsset {
public:
    UpgradeDictionary Upgrades;
    void Reflect(Platform::FieldVisitor& visitor) override;
    std::string Validate() const override;
};

inline const Platform::DataAssetType<UpgradeTables> kUpgradeTablesDataAssetType{"UpgradeTables"};

class UpgradeContainer : public TillerUtils::Singleton<UpgradeContainer> {
public:
    // Raised after every successful purchase with the type just raised.
    static inline TillerUtils::Event<UpgradeType> UpgradedStat;

    int GetLevelOfUpgrade(UpgradeType upgradeType) const;
    int GetAmountOfUpgrade(UpgradeType upgradeType) const;
    float GetPriceOfUpgradeType(UpgradeType upgradeType, int level) const;
    float GetCoefOfUpgradeType(UpgradeType upgradeType, int level) const;
    float GetCurrentCoefOfUpgradeType(UpgradeType upgradeType) const;
    bool CanAfford(UpgradeType upgradeType, int level) const;
    bool IsMaxed(UpgradeType upgradeType) const;
    // Pays the price of the current level (truncated to int) and raises the level by one;
    // false, with nothing changed, when the upgrade is maxed or the player cannot afford it.
    bool TryUpgradeByType(UpgradeType upgradeType);

    const UpgradeDictionary& Upgrades() const { return _upgradeDictionary; }
    void SetUpgradeDictionary(UpgradeDictionary dictionary);

    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    void OnSingletonAwake() override;

private:
    struct LevelProperty {
        std::string_view Key;
        std::function<int()> Get;
        std::function<void(int)> Set;
    };
    const std::vector<UpgradeStat>* TableOf(UpgradeType upgradeType) const;
    const UpgradeStat& StatAt(UpgradeType upgradeType, int level) const;
    const LevelProperty& PropertyOf(UpgradeType upgradeType) const;
    void ClampStoredLevels();
    void ReportTableProblem(UpgradeType upgradeType, const std::string& problem) const;

    UpgradeDictionary _upgradeDictionary;
    Platform::Ref<UpgradeTables> _upgradeTables;
    std::map<UpgradeType, LevelProperty> _propertyByUpgradeType;
    mutable std::map<UpgradeType, std::string> _reportedProblems;
};

inline const Platform::ComponentType<UpgradeContainer> kUpgradeContainerComponentType{
    "UpgradeContainer"};

}  // namespace Brisa::Game
