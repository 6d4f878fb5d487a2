#pragma once
// OpenLeaderboardPopupTrigger: a trigger volume on a runner track. When a collider whose
// object is tagged "Player" enters it, "Opening Leaderboard Popup" goes to the log and the
// popup manager is asked for the "LeaderboardPopup" (Stack: before anything waiting).
// It does so once per level: the car's collider leaves and enters the volume again while
// the car's model is swapped and popped in at the level's start, and each entry would show
// the table once more. The object needs a trigger collider; the template
// "Meta/LeaderboardTrigger" has one.
//
// No editor fields.

#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class OpenLeaderboardPopupTrigger : public Platform::Behaviour {
public:
    void OnTriggerEnter(Platform::Collider& other) override;

private:
    bool _hasOpened = false;
};

inline const Platform::ComponentType<OpenLeaderboardPopupTrigger>
    kOpenLeaderboardPopupTriggerComponentType{"OpenLeaderboardPopupTrigger"};

}  // namespace Brisa::Game
