#pragma once
// The upgrade popup ("UpgradePopup") shown at the end of every level. Opening it opens the
// popup view with the parameters, hides the close button until the opening animation ends,
// takes the parameters' close callback as its own and refreshes every row in list order.
//
// Editor fields (besides PopupView's): "_upgradeElements" (list of UpgradeElement).

#include <vector>

#include "navigation/PopupView.h"
#include "platform/resources/ComponentRegistry.h"
#include "progression/UpgradeElement.h"

namespace Brisa::Game {

class UpgradePopup : public TillerNavigation::PopupView {
public:
    static constexpr const char* PopupContentType = "UpgradePopup";

    bool OpenPopup(TillerNavigation::PopupParamsPtr popupParams) override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    std::vector<Platform::Ref<UpgradeElement>> _upgradeElements;
};

inline const Platform::ComponentType<UpgradePopup> kUpgradePopupComponentType{"UpgradePopup"};

}  // namespace Brisa::Game
