#include "runner/controllers/gates/CarGate.h"

#include <utility>

#include "progression/LevelExperienceController.h"
#include "runner/model/RunnerProgression.h"

namespace Brisa::Runner {

void CarGate::Start() {
    _levelChangedToken = Game::LevelExperienceController::LevelChanged.Add(
        [this](int level) { OnLevelChanged(level); });
    const int level = RunnerProgression::Get().GetCurrentCarLevel();
    if (level != _carLevel)
        OnLevelChanged(level);
}

void CarGate::OnDisable() {
    Game::LevelExperienceController::LevelChanged.Remove(std::exchange(_levelChangedToken, 0));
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
