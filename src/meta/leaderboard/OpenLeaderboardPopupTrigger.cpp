/*
 * Turns the first entry of a collider tagged "Player" into one request for the leaderboard popup.
 */
#include "meta/leaderboard/OpenLeaderboardPopupTrigger.h"

#include <memory>

#include "meta/leaderboard/LeaderboardPopup.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace Brisa::Game {

void OpenLeaderboardPopupTrigger::OnTriggerEnter(Platform::Collider& other) {
    if (_hasOpened || !other.GetGameObject().CompareTag("Player"))
        return;
    // Colliders without the tag return above, so they leave the one opening unused. The flag is
    // set whether or not a popup manager is found.
    _hasOpened = true;
    Platform::Debug::Log("Opening Leaderboard Popup");
    if (TillerNavigation::PopupManager* popups = TillerNavigation::Nav::Popup())
        popups->Register(LeaderboardPopup::PopupContentType,
                         TillerNavigation::NavigationType::Stack);
}

}  // namespace Brisa::Game
