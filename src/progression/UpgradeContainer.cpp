/*
 * Turns an upgrade level into a price and an effect, and a purchase into a payment plus a level
 * written to the player data. Price and coefficient queries go through StatAt, which maps a level
 * counted from 1 to a table index counted from 0. Levels are read and written through the accessor
 * pairs that OnSingletonAwake stores for each type, so that step must come before any level query.
 * Both ways of installing tables end in ClampStoredLevels, which brings the stored levels in line
 * with the new table lengths.
 */
#include "progression/UpgradeContainer.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "stats/GameStatKeys.h"
#include "stats/PlayerData.h"
#include "stats/PlayerStats.h"

namespace Brisa::Game {

void UpgradeStat::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "Price", Price);
    Platform::Field(visitor, "Coef", Coef);
}

void UpgradeTables::Reflect(Platform::FieldVisitor& visitor) {
    // The data key is the same as the container's inline field, although the member here is called
    // Upgrades; renaming the string would break existing asset data.
    Platform::Field(visitor, "_upgradeDictionary", Upgrades);
}

// Returns the first problem found as text; an empty string means the tables are valid. The first
// loop walks the dictionary and so finds foreign keys, the second walks the four known types and
// so notices one that is absent.
std::string UpgradeTables::Validate() const {
    for (const auto& [type, table] : Upgrades) {
        if (!IsUpgradeType(type))
            return fmt::format(
                "key {} is not an upgrade type (0 AttackSpeed, 1 Weapon, "
                "2 Experience, 3 Income)",
                static_cast<int>(type));
    }
    for (UpgradeType type : AllUpgradeTypes) {
        const std::vector<UpgradeStat>* table = Upgrades.Find(type);
        if (!table)
            return fmt::format("no table for {} (key {})", UpgradeTypeName(type),
                               static_cast<int>(type));
        if (table->empty())
            return fmt::format("the {} table is empty", UpgradeTypeName(type));
        for (std::size_t i = 0; i < table->size(); ++i) {
            if ((*table)[i].Price < 0)
                return fmt::format("the {} table's entry {} has a negative price ({})",
                                   UpgradeTypeName(type), i, (*table)[i].Price);
        }
    }
    return {};
}

void UpgradeContainer::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_upgradeDictionary", _upgradeDictionary);
    Platform::Field(visitor, "_upgradeTables", _upgradeTables);
}

void UpgradeContainer::OnSingletonAwake() {
    if (_upgradeTables)
        _upgradeDictionary = _upgradeTables->Upgrades;
    // The accessors below hold a reference to this object, not a copy of its levels, so each call
    // reads the current value and the object must outlive the map.
    PlayerData& data = PlayerData::Instance();
    _propertyByUpgradeType[UpgradeType::Experience] = {
        StatKeys::ExperienceLevel, [&data] { return data.ExperienceLevel(); },
        [&data](int level) { data.SetExperienceLevel(level); }};
    _propertyByUpgradeType[UpgradeType::AttackSpeed] = {
        StatKeys::AttackSpeedLevel, [&data] { return data.AttackSpeedLevel(); },
        [&data](int level) { data.SetAttackSpeedLevel(level); }};
    _propertyByUpgradeType[UpgradeType::Weapon] = {
        StatKeys::WeaponLevel, [&data] { return data.WeaponLevel(); },
        [&data](int level) { data.SetWeaponLevel(level); }};
    _propertyByUpgradeType[UpgradeType::Income] = {
        StatKeys::IncomeLevel, [&data] { return data.IncomeLevel(); },
        [&data](int level) { data.SetIncomeLevel(level); }};
    // Has to come last: the loop inside runs over the accessor map and takes its limits from the
    // tables.
    ClampStoredLevels();
}

void UpgradeContainer::SetUpgradeDictionary(UpgradeDictionary dictionary) {
    _upgradeDictionary = std::move(dictionary);
    // Forgets what was logged about the previous tables, so the same problem in the new ones is
    // reported again.
    _reportedProblems.clear();
    ClampStoredLevels();
}

// Without this a save holding a level its table has no entry for would stop every start.
void UpgradeContainer::ClampStoredLevels() {
    for (const auto& [type, property] : _propertyByUpgradeType) {
        const int count = GetAmountOfUpgrade(type);
        // A count of 0 would give std::clamp a lower bound above its upper one, which it does not
        // allow. A level whose key has no stat yet is left alone.
        if (count == 0 || !MorStats::PlayerStats::HasStat(property.Key))
            continue;
        const int stored = property.Get();
        // With a table of 10 entries a stored 14 becomes 10 and a stored 0 becomes 1, while a
        // stored 7 stays and causes neither a warning nor a write.
        const int used = std::clamp(stored, 1, count);
        if (used == stored)
            continue;
        Platform::Debug::LogWarning(fmt::format(
            "UpgradeContainer: the saved {} {} is outside its table (1 to {}); {} is used",
            property.Key, stored, count, used));
        property.Set(used);
    }
}

void UpgradeContainer::ReportTableProblem(UpgradeType upgradeType,
                                          const std::string& problem) const {
    // The first access creates an empty string, which differs from a real problem text, so the
    // first report is logged. Only the latest text is kept for each type. The map is mutable
    // because const look-ups record here.
    std::string& reported = _reportedProblems[upgradeType];
    if (reported == problem)
        return;
    reported = problem;
    Platform::Debug::LogError(
        fmt::format("UpgradeContainer: the {} table {}", UpgradeTypeName(upgradeType), problem));
}

const UpgradeContainer::LevelProperty& UpgradeContainer::PropertyOf(UpgradeType upgradeType) const {
    // Uses at() because operator[] could not be used in a const method; the type must be one that
    // OnSingletonAwake has entered, otherwise std::out_of_range is thrown.
    return _propertyByUpgradeType.at(upgradeType);
}

const std::vector<UpgradeStat>* UpgradeContainer::TableOf(UpgradeType upgradeType) const {
    return _upgradeDictionary.Find(upgradeType);
}

const UpgradeStat& UpgradeContainer::StatAt(UpgradeType upgradeType, int level) const {
    // Static, so that the returned reference stays valid after the call; its default values supply
    // the price and effect of 0.
    static const UpgradeStat kNoEntry{};
    const std::vector<UpgradeStat>* table = TableOf(upgradeType);
    if (!table || table->empty()) {
        ReportTableProblem(upgradeType, "has no entries; price and effect read 0");
        return kNoEntry;
    }
    const int count = static_cast<int>(table->size());
    // In a table of 10 entries level 4 reads index 3, while level 12 is clamped to 10, reported,
    // and reads index 9.
    const int used = std::clamp(level, 1, count);
    if (used != level)
        ReportTableProblem(upgradeType, fmt::format("has no entry for level {} (1 to {}); the "
                                                    "entry of level {} is used",
                                                    level, count, used));
    return (*table)[static_cast<std::size_t>(used - 1)];
}

int UpgradeContainer::GetLevelOfUpgrade(UpgradeType upgradeType) const {
    return PropertyOf(upgradeType).Get();
}

int UpgradeContainer::GetAmountOfUpgrade(UpgradeType upgradeType) const {
    const std::vector<UpgradeStat>* table = TableOf(upgradeType);
    return table ? static_cast<int>(table->size()) : 0;
}

float UpgradeContainer::GetPriceOfUpgradeType(UpgradeType upgradeType, int level) const {
    return StatAt(upgradeType, level).Price;
}

float UpgradeContainer::GetCoefOfUpgradeType(UpgradeType upgradeType, int level) const {
    return StatAt(upgradeType, level).Coef;
}

float UpgradeContainer::GetCurrentCoefOfUpgradeType(UpgradeType upgradeType) const {
    return GetCoefOfUpgradeType(upgradeType, GetLevelOfUpgrade(upgradeType));
}

bool UpgradeContainer::CanAfford(UpgradeType upgradeType, int level) const {
    // Compares the untruncated price, so a price of 50.5 is out of reach with a balance of 50.
    return GetPriceOfUpgradeType(upgradeType, level) <=
           static_cast<float>(PlayerData::Instance().CurrencyAmount());
}

bool UpgradeContainer::IsMaxed(UpgradeType upgradeType) const {
    // With 10 entries an upgrade can still be bought at level 9 but not at level 10, so the last
    // entry's price is never charged. A type without entries has a count of 0, which a stored
    // level of 1 already exceeds.
    return GetLevelOfUpgrade(upgradeType) >= GetAmountOfUpgrade(upgradeType);
}

bool UpgradeContainer::TryUpgradeByType(UpgradeType upgradeType) {
    const int level = GetLevelOfUpgrade(upgradeType);
    // The limit is tested first because StatAt would still deliver a price at the top level, or 0
    // for an empty table, and CanAfford could then say yes.
    if (level >= GetAmountOfUpgrade(upgradeType) || !CanAfford(upgradeType, level))
        return false;
    PlayerData::Instance().PayCurrency(static_cast<int>(GetPriceOfUpgradeType(upgradeType, level)));
    PropertyOf(upgradeType).Set(level + 1);
    // Saving after both changes puts payment and level into the same write, and listeners are told
    // only once the save call has returned.
    MorStats::PlayerStats::SaveDirtyStatsToDisk();
    UpgradedStat.Invoke(upgradeType);
    return true;
}

}  // namespace Brisa::Game
