/*
 * Shows the level and price of one upgrade type and passes button clicks to the UpgradeContainer
 * as purchases. Refreshes go through UpdateElement, which runs on enabling, on a change of the
 * currency stat and after a purchase, and reads level and price afresh because the row caches
 * neither. OnEnable and OnDisable must stay paired, since the listeners they add and remove
 * capture this row.
 */
#include "progression/UpgradeElement.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "progression/KiloFormat.h"
#include "progression/UpgradeContainer.h"
#include "stats/GameStatKeys.h"
#include "stats/PlayerData.h"

namespace Brisa::Game {

void UpgradeElement::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_upgradeType", _upgradeType);
    Platform::Field(visitor, "_upgradeLevelText", _upgradeLevelText);
    Platform::Field(visitor, "_upgradePrice", _upgradePrice);
    Platform::Field(visitor, "_upgradeButton", _upgradeButton);
}

void UpgradeElement::OnEnable() {
    UpdateElement();
    if (_upgradeButton)
        _upgradeButton->OnClick().AddListener([this] { OnUpgradeButtonClicked(); });
    _currencyToken =
        PlayerData::Stats()[StatKeys::CurrencyAmount].Changed.Add([this] { UpdateElement(); });
}

void UpgradeElement::OnDisable() {
    // Clears the whole listener list, so a listener that other code added to this button goes too
    // and is not restored by OnEnable.
    if (_upgradeButton)
        _upgradeButton->OnClick().RemoveAllListeners();
    if (MorStats::BaseStat* stat = PlayerData::Stats().Find(StatKeys::CurrencyAmount))
        stat->Changed.Remove(_currencyToken);
    _currencyToken = 0;
}

const UpgradeContainer* UpgradeElement::Upgrades() {
    const UpgradeContainer* upgrades = UpgradeContainer::Instance();
    if (!upgrades)
        Platform::Debug::LogError("UpgradeElement: no UpgradeContainer in the scene");
    return upgrades;
}

void UpgradeElement::OnUpgradeButtonClicked() {
    UpgradeContainer* upgrades = UpgradeContainer::Instance();
    // The refresh on the balance change is not enough: TryUpgradeByType pays before it raises the
    // level, so a refresh during the payment still reads the old level.
    if (upgrades && upgrades->TryUpgradeByType(_upgradeType))
        UpdateElement();
}

void UpgradeElement::UpdateElement() {
    const UpgradeContainer* upgrades = Upgrades();
    if (!upgrades)
        return;
    UpdateTexts(*upgrades);
    UpdateInteractivity(*upgrades);
}

void UpgradeElement::UpdateTexts(const UpgradeContainer& upgrades) {
    const int level = upgrades.GetLevelOfUpgrade(_upgradeType);
    if (_upgradeLevelText)
        _upgradeLevelText->SetText("Level " + std::to_string(level));
    if (!_upgradePrice)
        return;
    // Needed before the price look-up, which at the top level would return the last entry's price
    // for a step that cannot be bought.
    if (upgrades.IsMaxed(_upgradeType)) {
        _upgradePrice->SetText("MAX");
        return;
    }
    const int price = static_cast<int>(upgrades.GetPriceOfUpgradeType(_upgradeType, level));
    _upgradePrice->SetText("$" + KiloFormatter::KiloFormat(price));
}

void UpgradeElement::UpdateInteractivity(const UpgradeContainer& upgrades) {
    if (!_upgradeButton)
        return;
    // Being able to pay is not sufficient: at the top level CanAfford still compares the balance
    // with the last entry's price.
    const bool canBuy = !upgrades.IsMaxed(_upgradeType) &&
                        upgrades.CanAfford(_upgradeType, upgrades.GetLevelOfUpgrade(_upgradeType));
    _upgradeButton->SetInteractable(canBuy);
}

}  // namespace Brisa::Game
