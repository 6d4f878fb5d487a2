#pragma once
// OpenLeaderboardPopupTrigger: a trigger volume on a runner track. When a collider whose
// object is tagged "Player" enters it, "Opening Leaderboard Popup" goes to the log and the
// popup manager is asked for the "LeaderboardPopup" (Stack: before anything waiting).
// The object needs a trigger collider; the template "Meta/LeaderboardTrigger" has one.
//
// No editor fields.

#include "platform/core/Component.h"

namespace Brisa::Game {

class OpenLeaderboardPopupTrigger : public Platform::Behaviour {
public:
    void OnTriggerEnter(Platform::Collider& other) override;
};

}  // namespace Brisa::Game
