#pragma once
// What the autoplayed car got from scrap car pieces during one run, for the run line: the
// experience the pieces paid (CarPiece::ExperienceRewarded) and the car levels it reached
// on the way (LevelChanged), both counted only between the run's first tap (GameStarted)
// and its end (GameEnded), so that the level start's own levelling is not among them.
//
//     pieces: experience +185, car level-ups 2, 3        (or "car level-ups none")
//
// It listens for as long as it lives. Main thread only.

#include <string>
#include <vector>

#include "framework/utils/Event.h"

namespace Brisa::App {

class PieceExperienceTally {
public:
    PieceExperienceTally();
    ~PieceExperienceTally();
    PieceExperienceTally(const PieceExperienceTally&) = delete;
    PieceExperienceTally& operator=(const PieceExperienceTally&) = delete;

    // Forgets the last run (at each level start).
    void Reset();
    float Experience() const { return _experience; }
    const std::vector<int>& CarLevelUps() const { return _carLevelUps; }

    static std::string Describe(float experience, const std::vector<int>& carLevelUps);

private:
    bool _running = false;
    float _experience = 0;
    std::vector<int> _carLevelUps;
    TillerUtils::EventToken _startedToken = 0;
    TillerUtils::EventToken _endedToken = 0;
    TillerUtils::EventToken _rewardToken = 0;
    TillerUtils::EventToken _levelToken = 0;
};

}  // namespace Brisa::App
