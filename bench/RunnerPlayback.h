#pragma once
// Where the autoplay is in a run of the shipped game, for the benches and tests that
// measure the frames of a runner level while its car drives.

#include "flow/level/LevelBehaviour.h"
#include "flow/level/LevelController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "runner/controllers/PlayerController.h"
#include "runner/controllers/PlayerMovementController.h"

namespace Bench {

// The runner level being played while its car drives; null before the first tap, after
// the end and in other kinds of level.
inline Brisa::Game::LevelBehaviour* DrivingRunnerLevel() {
    Brisa::Game::LevelController* levels = Brisa::Game::LevelController::Instance();
    Brisa::Game::LevelBehaviour* level = levels ? levels->CurrentLevel() : nullptr;
    if (!level || level->IsCompleted())
        return nullptr;
    auto* player = level->GetGameObject().GetComponentInChildren<Brisa::Runner::PlayerController>();
    Brisa::Runner::PlayerMovementController* movement =
        player ? player->GetMovementController() : nullptr;
    return movement && movement->IsMovementActive() ? level : nullptr;
}

// Calls `step()` until the `ordinal`-th runner level of the run (1 for the first) drives;
// false when that did not happen within `frameLimit` steps.
template <typename Step>
bool StepUntilRunnerLevelDrives(int ordinal, int frameLimit, Step&& step) {
    Platform::Ref<Brisa::Game::LevelBehaviour> last;
    int seen = 0;
    for (int frame = 0; frame < frameLimit; ++frame) {
        if (Brisa::Game::LevelBehaviour* level = DrivingRunnerLevel()) {
            if (last != level) {
                last = level;
                if (++seen == ordinal)
                    return true;
            }
        }
        step();
    }
    return false;
}

}  // namespace Bench
