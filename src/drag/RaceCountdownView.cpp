/*
 * Shows each countdown value as a short text animation with a matching sound. It listens only
 * while enabled, so counts raised while it is disabled are not shown later.
 */
#include "drag/RaceCountdownView.h"

#include "drag/DragSound.h"
#include "drag/RaceController.h"
#include "platform/core/FieldVisitor.h"

namespace Brisa::Game {

void RaceCountdownView::OnEnable() {
    _timeToken = RaceController::TimeToStartChanged.Add(
        [this](int secondsLeft) { OnTimeToStartChanged(secondsLeft); });
}

void RaceCountdownView::OnDisable() {
    RaceController::TimeToStartChanged.Remove(_timeToken);
    _timeToken = 0;
}

void RaceCountdownView::OnTimeToStartChanged(int secondsLeft) {
    // Without a text the sound is skipped too.
    if (!_timeLeftText)
        return;
    // Zero selects both the "GO!" text and its own clip; 3, 2 and 1 show as digits with the count
    // clip.
    const bool go = secondsLeft <= 0;
    _timeLeftText->SetText(go ? "GO!" : std::to_string(secondsLeft));
    TextAnimator(_timeLeftText, PopTime, ShowTime, CloseTime).ShowAndClose();
    PlayDragSound(go ? _goAudio : _countAudio);
}

void RaceCountdownView::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_timeLeftRectTransform", _timeLeftRectTransform);
    Platform::Field(visitor, "_timeLeftText", _timeLeftText);
    Platform::Field(visitor, "_countAudio", _countAudio);
    Platform::Field(visitor, "_goAudio", _goAudio);
}

}  // namespace Brisa::Game
