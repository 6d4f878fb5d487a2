#pragma once
// One row of the upgrade popup: the upgrade's level ("Level 3"), its price ("$" and the
// KiloFormat of the price truncated to int, or "MAX" at the top level) and a buy button
// that is interactable only when the upgrade is not maxed and affordable.
//
// While active, the row listens to its button and to the "CurrencyAmount" stat, so every
// visible row refreshes whenever the balance changes. When no UpgradeContainer can be had
// (while the application quits) the row logs so and stays as it is.
//
// Editor fields: "_upgradeType" (int), "_upgradeLevelText", "_upgradePrice" (Text),
// "_upgradeButton" (Button).

#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "progression/UpgradeType.h"

namespace Brisa::Game {

class UpgradeContainer;

class UpgradeElement : public Platform::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    virtual void UpdateElement();

    UpgradeType Type() const { return _upgradeType; }
    Platform::Button* UpgradeButton() const { return _upgradeButton.Get(); }
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    // The scene's container; null, with a logged error, when there is none.
    static const UpgradeContainer* Upgrades();
    void UpdateTexts(const UpgradeContainer& upgrades);
    void UpdateInteractivity(const UpgradeContainer& upgrades);

    UpgradeType _upgradeType = UpgradeType::AttackSpeed;
    Platform::Ref<Platform::Text> _upgradeLevelText;
    Platform::Ref<Platform::Text> _upgradePrice;
    Platform::Ref<Platform::Button> _upgradeButton;

private:
    void OnUpgradeButtonClicked();

    TillerUtils::EventToken _currencyToken = 0;
};

inline const Platform::ComponentType<UpgradeElement> kUpgradeElementComponentType{"UpgradeElement"};

}  // namespace Brisa::Game
