#include "progression/UpgradeContainer.h"

#include <stdexcept>

#include "platform/core/FieldVisitor.h"
#include "stats/PlayerData.h"

namespace Brisa::Game {

void UpgradeStat::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "Price", Price);
    Platform::Field(visitor, "Coef", Coef);
}

void UpgradeTables::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_upgradeDictionary", Upgrades);
}

void UpgradeContainer::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_upgradeDictionary", _upgradeDictionary);
    Platform::Field(visitor, "_upgradeTables", _upgradeTables);
}

void UpgradeContainer::OnSingletonAwake() {
    if (_upgradeTables)
        _upgradeDictionary = _upgradeTables->Upgrades;
    PlayerData& data = PlayerData::Instance();
    _propertyByUpgradeType[UpgradeType::Experience] = {
        [&data] { return data.ExperienceLevel(); },
        [&data](int level) { data.SetExperienceLevel(level); }};
    _propertyByUpgradeType[UpgradeType::AttackSpeed] = {
        [&data] { return data.AttackSpeedLevel(); },
        [&data](int level) { data.SetAttackSpeedLevel(level); }};
    _propertyByUpgradeType[UpgradeType::Weapon] = {
        [&data] { return data.WeaponLevel(); }, [&data](int level) { data.SetWeaponLevel(level); }};
    _propertyByUpgradeType[UpgradeType::Income] = {
        [&data] { return data.IncomeLevel(); }, [&data](int level) { data.SetIncomeLevel(level); }};
}

void UpgradeContainer::SetUpgradeDictionary(UpgradeDictionary dictionary) {
    _upgradeDictionary = std::move(dictionary);
}

const UpgradeContainer::LevelProperty& UpgradeContainer::PropertyOf(UpgradeType upgradeType) const {
    return _propertyByUpgradeType.at(upgradeType);
}

const UpgradeStat& UpgradeContainer::StatAt(UpgradeType upgradeType, int level) const {
    return _upgradeDictionary[upgradeType].at(static_cast<std::size_t>(level - 1));
}

int UpgradeContainer::GetLevelOfUpgrade(UpgradeType upgradeType) const {
    return PropertyOf(upgradeType).Get();
}

int UpgradeContainer::GetAmountOfUpgrade(UpgradeType upgradeType) const {
    return static_cast<int>(_upgradeDictionary[upgradeType].size());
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
    return GetPriceOfUpgradeType(upgradeType, level) <=
           static_cast<float>(PlayerData::Instance().CurrencyAmount());
}

bool UpgradeContainer::IsMaxed(UpgradeType upgradeType) const {
    return GetLevelOfUpgrade(upgradeType) >= GetAmountOfUpgrade(upgradeType);
}

bool UpgradeContainer::TryUpgradeByType(UpgradeType upgradeType) {
    const int level = GetLevelOfUpgrade(upgradeType);
    if (level >= GetAmountOfUpgrade(upgradeType) || !CanAfford(upgradeType, level))
        return false;
    PlayerData::Instance().PayCurrency(static_cast<int>(GetPriceOfUpgradeType(upgradeType, level)));
    PropertyOf(upgradeType).Set(level + 1);
    UpgradedStat.Invoke(upgradeType);
    return true;
}

}  // namespace Brisa::Game
