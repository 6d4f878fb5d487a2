#pragma once
// UpgradePopupParams: the registration of the upgrade popup at the end of a level. The
// close callback is kept as the record's CloseCallback, so it runs once the popup has
// closed; the other arguments are those of PopupParams.

#include <string>
#include <utility>

#include "navigation/PopupParams.h"

namespace Brisa::Game {

class UpgradePopupParams : public TillerNavigation::PopupParams {
public:
    UpgradePopupParams(std::string contentType, CloseAction closeCallback,
                       TillerNavigation::NavigationType navigationType, bool forceShow,
                       bool showBackgroundImage)
        : PopupParams(std::move(contentType), navigationType, forceShow, showBackgroundImage) {
        CloseCallback = std::move(closeCallback);
    }
};

}  // namespace Brisa::Game
