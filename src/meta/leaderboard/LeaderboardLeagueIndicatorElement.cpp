/*
 * Switches one league badge between its looks by first putting it in the small, unframed look and
 * then adding frame and full size for Current alone. Because of that reset, the result does not
 * depend on the state the badge had before.
 */
#include "meta/leaderboard/LeaderboardLeagueIndicatorElement.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"

namespace Brisa::Game {

void LeaderboardLeagueIndicatorElement::SetState(LeagueIndicatorState state) {
    _state = state;
    Platform::Image* background = _background.Get();
    Platform::Image* frame = _outerFrame.Get();
    // Both images are optional: a missing one is skipped, while the stored state and the scale
    // still change.
    if (frame)
        frame->GetGameObject().SetActive(false);
    GetTransform().SetLocalScale(Platform::Vector3(InactiveScale));
    if (background) {
        background->GetGameObject().SetActive(true);
        background->SetSprite(state == LeagueIndicatorState::Locked ? _deactiveBackgroundSprite
                                                                    : _activeBackgroundSprite);
    }
    // Passed and Locked are finished here, as they differ only in the sprite chosen above.
    if (state != LeagueIndicatorState::Current)
        return;
    if (frame)
        frame->GetGameObject().SetActive(true);
    GetTransform().SetLocalScale(Platform::Vector3(1.0f));
}

void LeaderboardLeagueIndicatorElement::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_background", _background);
    Platform::Field(visitor, "_outerFrame", _outerFrame);
    Platform::Field(visitor, "_activeBackgroundSprite", _activeBackgroundSprite);
    Platform::Field(visitor, "_deactiveBackgroundSprite", _deactiveBackgroundSprite);
    Platform::Field(visitor, "LeagueName", LeagueName);
}

}  // namespace Brisa::Game
