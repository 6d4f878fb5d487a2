/*
 * Links static game events to the level flow through tokens: a non-zero token stands for one live
 * handler, and each removal swaps it for 0, so a handler is not left behind or removed twice. A
 * run goes from Started to the first tap, which raises GameStarted, and on to a block hit or the
 * finish line, which raises GameEnded at once and completes the level from a routine.
 */
#include "runner/controllers/InLevelController.h"

#include <utility>

#include "flow/input/InputController.h"
#include "flow/level/LevelBehaviour.h"
#include "flow/level/LevelController.h"
#include "platform/core/Scene.h"
#include "runner/controllers/FinishLineTrigger.h"
#include "runner/controllers/PlayerController.h"

namespace Brisa::Runner {

void InLevelController::OnSingletonAwake() {
    _isAccepted = true;
}

void InLevelController::OnEnable() {
    // An instance that never got OnSingletonAwake adds no handlers to the static events, so it
    // cannot start or end a run a second time.
    if (_isAccepted)
        Subscribe();
}

void InLevelController::Subscribe() {
    if (_startedToken != 0)
        return;
    _startedToken = Game::LevelBehaviour::Started.Add([this] { OnLevelLoaded(); });
    _blockToken = PlayerController::PlayerCollidedWithBlock.Add([this] { EndGame(false, 0); });
    _finishToken =
        FinishLineTrigger::Success.Add([this] { EndGame(true, SuccessCompletionDelay); });
}

void InLevelController::OnDisable() {
    Game::LevelBehaviour::Started.Remove(std::exchange(_startedToken, 0));
    PlayerController::PlayerCollidedWithBlock.Remove(std::exchange(_blockToken, 0));
    FinishLineTrigger::Success.Remove(std::exchange(_finishToken, 0));
    Game::InputController::PointerDown.Remove(std::exchange(_pointerDownToken, 0));
}

void InLevelController::OnLevelLoaded() {
    // Drops a tap handler still waiting from an earlier level; otherwise one tap would raise
    // GameStarted twice, or start a run during a drag level.
    Game::InputController::PointerDown.Remove(std::exchange(_pointerDownToken, 0));
    Game::LevelController* levels = FindLevelController();
    if (levels && levels->IsLoadingDragLevel())
        return;
    _pointerDownToken = Game::InputController::PointerDown.Add([this] { OnPointerDown(); });
}

void InLevelController::OnPointerDown() {
    StartGame();
    Game::InputController::PointerDown.Remove(std::exchange(_pointerDownToken, 0));
}

void InLevelController::StartGame() {
    GameStarted.Invoke();
}

void InLevelController::EndGame(bool isSucces, float delay) {
    GameEnded.Invoke(isSucces);
    StartCoroutine(CompleteLevelAfter(isSucces, delay));
}

Platform::Routine InLevelController::CompleteLevelAfter(bool isSucces, float delay) {
    co_yield Platform::WaitForSeconds{delay};
    CompleteLevel(isSucces);
}

void InLevelController::CompleteLevel(bool isSucces) {
    Game::LevelController* levels = FindLevelController();
    Game::LevelBehaviour* level = levels ? levels->CurrentLevel() : nullptr;
    if (!level)
        level = GetGameObject().GetScene().FindObjectOfType<Game::LevelBehaviour>();
    if (level)
        level->LevelComplete(isSucces, 0);
}

Game::LevelController* InLevelController::FindLevelController() const {
    return GetGameObject().GetScene().FindObjectOfType<Game::LevelController>();
}

}  // namespace Brisa::Runner
