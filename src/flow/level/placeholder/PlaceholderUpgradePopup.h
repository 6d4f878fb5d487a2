#pragma once
// PlaceholderUpgradePopup: a minimal "UpgradePopup" until the upgrade popup exists: a
// popup whose only control is its close button (the popup view's "CloseButton"), which
// closes it and so lets the end-of-level flow go on to the game over panel.

#include "navigation/PopupView.h"

namespace Brisa::Game {

class PlaceholderUpgradePopup : public TillerNavigation::PopupView {};

}  // namespace Brisa::Game
