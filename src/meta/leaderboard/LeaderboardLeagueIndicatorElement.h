#pragma once
// LeaderboardLeagueIndicatorElement: one league's badge in the leaderboard's row of
// badges. SetState first hides the outer frame and sets the scale to 0.9, then:
//   Locked   background shown with the inactive sprite;
//   Passed   background shown with the active sprite;
//   Current  background and outer frame shown, scale 1, active sprite.
// So the current league is the one badge that is framed and full size, and a league still
// ahead shows the inactive (padlocked) sprite: the state never rests on colour alone.
//
// Editor fields: "_background", "_outerFrame" (Image), "_activeBackgroundSprite",
// "_deactiveBackgroundSprite" (sprite paths), "LeagueName" (text, for people reading the
// scene).

#include <string>

#include "meta/leaderboard/LeagueData.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Graphic.h"

namespace Brisa::Game {

class LeaderboardLeagueIndicatorElement : public Platform::Behaviour {
public:
    static constexpr float InactiveScale = 0.9f;

    void SetState(LeagueIndicatorState state);
    LeagueIndicatorState State() const { return _state; }
    void Reflect(Platform::FieldVisitor& visitor) override;

    std::string LeagueName;

private:
    Platform::Ref<Platform::Image> _background;
    Platform::Ref<Platform::Image> _outerFrame;
    std::string _activeBackgroundSprite;
    std::string _deactiveBackgroundSprite;
    LeagueIndicatorState _state = LeagueIndicatorState::Locked;
};

inline const Platform::ComponentType<LeaderboardLeagueIndicatorElement>
    kLeaderboardLeagueIndicatorElementComponentType{"LeaderboardLeagueIndicatorElement"};

}  // namespace Brisa::Game
