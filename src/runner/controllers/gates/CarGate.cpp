/*
 * Keeps the offered car level in step with the player's progress and tells the view when it moves.
 * Start and OnEnable both go through ListenToCarLevel, and OnDisable ends the subscription.
 */
#include "runner/controllers/gates/CarGate.h"

#include <utility>

#include "progression/LevelExperienceController.h"
#include "runner/controllers/RunnerProgression.h"

namespace Brisa::Runner {

void CarGate::Start() {
    ListenToCarLevel();
}

void CarGate::OnEnable() {
    if (HasStarted())
        ListenToCarLevel();
}

void CarGate::ListenToCarLevel() {
    _levelChanged = TillerUtils::Subscription::To(Game::LevelExperienceController::LevelChanged,
                                                  [this](int level) { OnLevelChanged(level); });
    const int level = RunnerProgression::Instance().GetCurrentCarLevel();
    // Catches up on a level change missed while disabled; an unchanged level raises no event.
    if (level != _carLevel)
        OnLevelChanged(level);
}

void CarGate::OnDisable() {
    _levelChanged.Reset();
}

bool CarGate::TryTriggerWithGate() {
    Triggered.Invoke();
    return GetIsHigherLevelThanPlayer();
}

void CarGate::OnLevelChanged(int newLevel) {
    _carLevel = newLevel;
    CarLevelChanged.Invoke();
}

}  // namespace Brisa::Runner
