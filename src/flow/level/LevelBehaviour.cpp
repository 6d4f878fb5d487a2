/*
 * Announces the start and the end of a level to observers and the publisher SDK, and switches
 * touch input to match. Initialize opens the level and LevelComplete closes it, with a flag that
 * lets the closing steps run once per instance.
 */
#include "flow/level/LevelBehaviour.h"

#include "flow/input/InputController.h"
#include "platform/core/FieldVisitor.h"
#include "platform/sdk/PublisherSdk.h"
#include "stats/PlayerData.h"

namespace Brisa::Game {

void SubLevel::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "subLevelIndex", subLevelIndex);
    Platform::Field(visitor, "subLevelObjects", subLevelObjects);
}

void LevelBehaviour::Initialize(std::function<void()> onInitialized) {
    Started.Invoke();
    Platform::PublisherSdk::Instance().NotifyLevelStarted(Platform::PublisherLevelType::Regular,
                                                          PlayerData::Instance().PlayerLevel());
    if (onInitialized)
        onInitialized();
    // Input comes on last, so the Started observers and the callback have finished before this
    // call lets touches through.
    InputController::Instance()->Toggle(true);
}

void LevelBehaviour::LevelComplete(bool isSuccess, float) {
    Platform::PublisherSdk::Instance().NotifyLevelCompleted(Platform::PublisherLevelType::Regular,
                                                            PlayerData::Instance().PlayerLevel());
    if (_isCompleted)
        return;
    // Set before Completed is raised, so an observer that calls LevelComplete again cannot raise
    // it a second time.
    _isCompleted = true;
    InputController::Instance()->Toggle(false);
    Completed.Invoke(isSuccess);
}

void LevelBehaviour::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "subLevels", subLevels);
}

void LevelBehaviour::ResetForTesting() {
    Started.Clear();
    Completed.Clear();
}

}  // namespace Brisa::Game
