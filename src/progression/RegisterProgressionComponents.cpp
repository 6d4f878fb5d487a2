/*
 * Enters the progression types into the platform's two registries, components in one and data
 * assets in the other, each under a string key. Both registries are reached through Instance(), so
 * the whole effect of the function is on that shared state. The keys equal the class names but are
 * separate from them: renaming a class does not change its key, and changing a key affects data
 * that still uses the old one.
 */
#include "progression/RegisterProgressionComponents.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/DataAssetRegistry.h"
#include "progression/ButtonFeedback.h"
#include "progression/CollectableAnimator.h"
#include "progression/Compliment.h"
#include "progression/CurrencyElement.h"
#include "progression/ExperienceUI.h"
#include "progression/GameOverPanel.h"
#include "progression/InGamePanel.h"
#include "progression/LevelExperienceController.h"
#include "progression/LookAtCamUIView.h"
#include "progression/ModelUpgradeElements.h"
#include "progression/MovingCoinAnimator.h"
#include "progression/ProgressBarViewBase.h"
#include "progression/SimpleMovementController.h"
#include "progression/UpgradeContainer.h"
#include "progression/UpgradePopup.h"

namespace Brisa::Game {

void RegisterProgressionComponents() {
    Platform::ComponentRegistry& components = Platform::ComponentRegistry::Instance();
    components.Register<CurrencyElement>("CurrencyElement");
    components.Register<MovingCoinAnimator>("MovingCoinAnimator");
    components.Register<UpgradeContainer>("UpgradeContainer");
    components.Register<UpgradeElement>("UpgradeElement");
    // SegmentedUpgradeElement, the base of the car and weapon rows, has no entry because its pure
    // virtual methods make it abstract.
    components.Register<CarUpgradeElement>("CarUpgradeElement");
    components.Register<WeaponUpgradeElement>("WeaponUpgradeElement");
    components.Register<UpgradePopup>("UpgradePopup");
    components.Register<LevelExperienceController>("LevelExperienceController");
    components.Register<ExperienceUI>("ExperienceUI");
    components.Register<GameOverPanel>("GameOverPanel");
    components.Register<ButtonSound>("ButtonSound");
    components.Register<UpgradeButtonFeedback>("UpgradeButtonFeedback");
    components.Register<InGamePanel>("InGamePanel");
    components.Register<Compliment>("Compliment");
    components.Register<CollectableAnimator>("CollectableAnimator");
    components.Register<LookAtCamUIView>("LookAtCamUIView");
    components.Register<SimpleAnimationController>("SimpleAnimationController");
    components.Register<SimpleMovementController>("SimpleMovementController");
    // This base class can be registered because PlayBarFilledAction has an empty body, which
    // leaves the class concrete.
    components.Register<ProgressBarViewBase>("ProgressBarViewBase");
    Platform::DataAssetRegistry& assets = Platform::DataAssetRegistry::Instance();
    // Data assets hold tables; LevelExperienceController reads ExperienceLevels through its
    // _levelTable reference.
    assets.Register<UpgradeTables>("UpgradeTables");
    assets.Register<ExperienceLevels>("ExperienceLevels");
}

}  // namespace Brisa::Game
