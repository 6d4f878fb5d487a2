#pragma once
// LeaderboardCompetitorElement: one row of the leaderboard's window: a driver's position,
// flag, name and distance.
//
//   SetData(name, position, flag, score)  stores Position and HighScore and writes the
//       labels: "#" and the position, the score followed by "m". A position below 1 (the
//       row above the leader, while the player is first) shows no number.
//   SetIsPlayer(isPlayer)  the player's row is not clipped by the window (it grows over
//       the edges while it pulses); the others are.
//   SetElementMask(isOpen) whether the background and outer frame are clipped by the
//       window's mask.
//   SetOuterFrame(isFirstPosition)  only the player's row has a frame: the first-place
//       sprite when first, the other one otherwise.
//   UpdatePosition(newPosition, duration, score)  counts Position to newPosition and
//       HighScore to score (linear integer tweens of `duration`, labels refreshed at
//       every step; a duration of 0 sets them at once).
//   StartMoving(amount, duration, lower, upper)  scrolls the row down by `amount` over
//       `duration` (game time): every frame it moves frame time × amount / duration (the
//       last frame cut to end exactly at `duration`), keeps its horizontal place at 0, and
//       whenever it is at or below `lower` it re-enters at upper − (lower − y) and raises
//       SentToTop. At the end it stops and is clipped again.
//   Reset()  back to the anchored position it had when created.
//
// Editor fields: "_playerNameText", "_playerPositionText", "_highScore" (Text),
// "_background", "_outerFrame", "_countryFlag" (Image), "_selfRectTransform"
// (RectTransform, else its own), "_outerFrameForFirstPosition",
// "_outerFrameForNonFirstPosition" (sprite paths).

#include <string>

#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Brisa::Game {

class LeaderboardCompetitorElement : public Platform::Behaviour {
public:
    TillerUtils::Event<LeaderboardCompetitorElement&> SentToTop;

    int Position = 0;
    int HighScore = 0;
    bool IsPlayer = false;

    void SetData(const std::string& competitorName, int competitorPosition,
                 const std::string& competitorFlag, int highScore);
    void SetIsPlayer(bool isPlayer);
    void SetElementMask(bool isOpen);
    void SetOuterFrame(bool isFirstPosition);
    void UpdatePosition(int newPosition, float duration, int highScore);
    void StartMoving(float moveAmount, float duration, float lowerBoundYAxisPosition,
                     float upperBoundYAxisPosition);
    // Stops scrolling and every count running on the row (the popup closing mid-climb).
    void StopMoving();
    void Reset();

    bool IsMoving() const { return _isMoving; }
    Platform::RectTransform* Rect() const;
    Platform::Text* PositionText() const { return _playerPositionText.Get(); }
    Platform::Text* NameText() const { return _playerNameText.Get(); }
    Platform::Text* ScoreText() const { return _highScore.Get(); }
    Platform::Image* CountryFlag() const { return _countryFlag.Get(); }
    Platform::Image* OuterFrame() const { return _outerFrame.Get(); }
    Platform::Image* Background() const { return _background.Get(); }

    void Awake() override;
    void Update() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void ShowPosition();
    void ShowScore();

    Platform::Ref<Platform::Text> _playerNameText;
    Platform::Ref<Platform::Text> _playerPositionText;
    Platform::Ref<Platform::Text> _highScore;
    Platform::Ref<Platform::Image> _background;
    Platform::Ref<Platform::Image> _outerFrame;
    Platform::Ref<Platform::Image> _countryFlag;
    Platform::Ref<Platform::RectTransform> _selfRectTransform;
    std::string _outerFrameForFirstPosition;
    std::string _outerFrameForNonFirstPosition;
    Platform::Vector2 _initialAnchorPosition{0, 0};

    bool _isMoving = false;
    float _lowerBoundYAxisPosition = 0;
    float _upperBoundYAxisPosition = 0;
    float _moveSpeed = 0;
    float _targetedMoveTime = 0;
    float _totalMoveTime = 0;
    Platform::TweenHandle _positionCount;
    Platform::TweenHandle _scoreCount;
};

inline const Platform::ComponentType<LeaderboardCompetitorElement>
    kLeaderboardCompetitorElementComponentType{"LeaderboardCompetitorElement"};

}  // namespace Brisa::Game
