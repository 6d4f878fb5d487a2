/*
 * Sums piece experience and collects car levels through four event handlers that live as long as
 * the object. Two of them only flip a flag, and the other two count while it is set. Reset clears
 * the flag with the totals, so counting waits for the next GameStarted. Describe works on the
 * values passed to it, not on the tally.
 */
#include "app/AutoplayPieces.h"

#include <cmath>
#include <utility>

#include "assembly/pieces/CarPiece.h"
#include "progression/LevelExperienceController.h"
#include "runner/controllers/InLevelController.h"

namespace Brisa::App {

PieceExperienceTally::PieceExperienceTally() {
    _startedToken = Runner::InLevelController::GameStarted.Add([this] { _running = true; });
    _endedToken = Runner::InLevelController::GameEnded.Add([this](bool) { _running = false; });
    _rewardToken = Game::CarPiece::ExperienceRewarded.Add([this](float experience) {
        if (_running)
            _experience += experience;
    });
    _levelToken = Game::LevelExperienceController::LevelChanged.Add([this](int carLevel) {
        if (_running)
            _carLevelUps.push_back(carLevel);
    });
}

PieceExperienceTally::~PieceExperienceTally() {
    // The handlers capture this, so they have to be removed before the object goes away.
    Runner::InLevelController::GameStarted.Remove(std::exchange(_startedToken, 0));
    Runner::InLevelController::GameEnded.Remove(std::exchange(_endedToken, 0));
    Game::CarPiece::ExperienceRewarded.Remove(std::exchange(_rewardToken, 0));
    Game::LevelExperienceController::LevelChanged.Remove(std::exchange(_levelToken, 0));
}

void PieceExperienceTally::Reset() {
    _running = false;
    _experience = 0;
    _carLevelUps.clear();
}

std::string PieceExperienceTally::Describe(float experience, const std::vector<int>& carLevelUps) {
    std::string levels;
    for (int level : carLevelUps)
        levels += (levels.empty() ? "" : ", ") + std::to_string(level);
    // Rounds to the nearest whole number, so 184.6 reads +185.
    return "pieces: experience +" + std::to_string(static_cast<long>(std::lround(experience))) +
           ", car level-ups " + (levels.empty() ? "none" : levels);
}

}  // namespace Brisa::App
