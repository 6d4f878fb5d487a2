/*
 * Shows one leaderboard row and animates it in two independent ways: tweens count the position and
 * score labels, while Update scrolls the row down and wraps it from the lower bound to the upper
 * one. SetData fills the row, UpdatePosition changes its numbers and StartMoving arms the scroll
 * that Update then carries out. On a wrap the row raises SentToTop, so that a listener can give it
 * new contents. Label and image references are optional, and a missing one is skipped.
 */
#include "meta/leaderboard/LeaderboardCompetitorElement.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

namespace Brisa::Game {

using Platform::Tween;

Platform::RectTransform* LeaderboardCompetitorElement::Rect() const {
    if (Platform::RectTransform* rect = _selfRectTransform.Get())
        return rect;
    // Gives null when the object's own transform is not a RectTransform, so callers have to check
    // the result.
    return dynamic_cast<Platform::RectTransform*>(&GetTransform());
}

// Reset can only return to the place saved here, so the row must still be at its layout position
// when it awakes.
void LeaderboardCompetitorElement::Awake() {
    if (Platform::RectTransform* rect = Rect())
        _initialAnchorPosition = rect->AnchoredPosition();
}

void LeaderboardCompetitorElement::SetData(const std::string& competitorName,
                                           int competitorPosition,
                                           const std::string& competitorFlag, int highScore) {
    Position = competitorPosition;
    HighScore = highScore;
    if (Platform::Text* name = _playerNameText.Get())
        name->SetText(competitorName);
    if (Platform::Image* flag = _countryFlag.Get())
        flag->SetSprite(competitorFlag);
    ShowPosition();
    ShowScore();
}

void LeaderboardCompetitorElement::ShowPosition() {
    if (Platform::Text* label = _playerPositionText.Get())
        label->SetText(Position >= 1 ? "#" + std::to_string(Position) : "");
}

void LeaderboardCompetitorElement::ShowScore() {
    if (Platform::Text* label = _highScore.Get())
        label->SetText(std::to_string(HighScore) + "m");
}

// Call this before SetOuterFrame, which reads IsPlayer to decide whether the frame is shown.
void LeaderboardCompetitorElement::SetIsPlayer(bool isPlayer) {
    SetElementMask(!isPlayer);
    IsPlayer = isPlayer;
}

void LeaderboardCompetitorElement::SetElementMask(bool isOpen) {
    if (Platform::Image* background = _background.Get())
        background->SetMaskable(isOpen);
    if (Platform::Image* frame = _outerFrame.Get())
        frame->SetMaskable(isOpen);
}

void LeaderboardCompetitorElement::SetOuterFrame(bool isFirstPosition) {
    Platform::Image* frame = _outerFrame.Get();
    if (!frame)
        return;
    frame->GetGameObject().SetActive(IsPlayer);
    if (IsPlayer)
        frame->SetSprite(isFirstPosition ? _outerFrameForFirstPosition
                                         : _outerFrameForNonFirstPosition);
}

void LeaderboardCompetitorElement::UpdatePosition(int newPosition, float duration, int highScore) {
    // A count still running from an earlier call would go on overwriting the new values, so both
    // are stopped even when the change is immediate.
    _positionCount.Kill();
    _scoreCount.Kill();
    if (duration <= 0) {
        Position = newPosition;
        HighScore = highScore;
        ShowPosition();
        ShowScore();
        return;
    }
    // The count starts from the Position currently stored, so one that replaces an interrupted
    // count carries on from the number on display.
    _positionCount = Tween::To<int>([this] { return Position; },
                                    [this](int value) {
                                        Position = value;
                                        ShowPosition();
                                    },
                                    newPosition, duration)
                         .SetEase(Platform::Ease::Linear)
                         .SetTarget(*this);
    _scoreCount = Tween::To<int>([this] { return HighScore; },
                                 [this](int value) {
                                     HighScore = value;
                                     ShowScore();
                                 },
                                 highScore, duration)
                      .SetEase(Platform::Ease::Linear)
                      .SetTarget(*this);
}

void LeaderboardCompetitorElement::StartMoving(float moveAmount, float duration,
                                               float lowerBoundYAxisPosition,
                                               float upperBoundYAxisPosition) {
    _lowerBoundYAxisPosition = lowerBoundYAxisPosition;
    _upperBoundYAxisPosition = upperBoundYAxisPosition;
    // A duration of 0 gives speed 0 instead of a division by zero, and the next Update ends the
    // scroll.
    _moveSpeed = duration > 0 ? moveAmount / duration : 0;
    _targetedMoveTime = duration;
    _totalMoveTime = 0;
    _isMoving = true;
}

void LeaderboardCompetitorElement::Update() {
    if (!_isMoving)
        return;
    Platform::RectTransform* rect = Rect();
    if (_totalMoveTime < _targetedMoveTime && rect) {
        // The last step is cut to the time left, so the steps add up to the whole duration
        // whatever the frame rate. With 1 s planned and 0.9 s done, a 0.25 s frame counts as 0.1
        // s.
        const float step =
            std::min(Platform::Time::DeltaTime(), _targetedMoveTime - _totalMoveTime);
        _totalMoveTime += step;
        float y = rect->AnchoredPosition().y - step * _moveSpeed;
        // One step never goes further than one window, so a single wrap is enough.
        const bool wraps = y <= _lowerBoundYAxisPosition;
        // The overshoot is carried over to keep the spacing between rows. With bounds -300 and
        // 300, a row reaching -310 re-enters at 290.
        if (wraps)
            y = _upperBoundYAxisPosition - (_lowerBoundYAxisPosition - y);
        rect->SetAnchoredPosition({0, y});
        // Raised after the row has been moved, so listeners see it already at its new place.
        if (wraps)
            SentToTop.Invoke(*this);
    }
    // Without a RectTransform the scroll ends at once instead of staying active for good.
    if (_totalMoveTime >= _targetedMoveTime || !rect) {
        _totalMoveTime = 0;
        _isMoving = false;
        SetElementMask(true);
    }
}

// The row stays where it is and its labels keep the last counted values; Reset is what moves it
// back.
void LeaderboardCompetitorElement::StopMoving() {
    _isMoving = false;
    _totalMoveTime = 0;
    _positionCount.Kill();
    _scoreCount.Kill();
}

// Restores the place only; labels, numbers and clipping stay as they are.
void LeaderboardCompetitorElement::Reset() {
    if (Platform::RectTransform* rect = Rect())
        rect->SetAnchoredPosition(_initialAnchorPosition);
}

// The strings are the keys of the editor data, so a renamed member must keep its old string.
void LeaderboardCompetitorElement::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_playerNameText", _playerNameText);
    Platform::Field(visitor, "_playerPositionText", _playerPositionText);
    Platform::Field(visitor, "_highScore", _highScore);
    Platform::Field(visitor, "_background", _background);
    Platform::Field(visitor, "_outerFrame", _outerFrame);
    Platform::Field(visitor, "_countryFlag", _countryFlag);
    Platform::Field(visitor, "_selfRectTransform", _selfRectTransform);
    Platform::Field(visitor, "_outerFrameForFirstPosition", _outerFrameForFirstPosition);
    Platform::Field(visitor, "_outerFrameForNonFirstPosition", _outerFrameForNonFirstPosition);
}

}  // namespace Brisa::Game
