/*
 * Fetches or creates the component that runs the routines, and mirrors the registered keys into
 * ActiveCoroutines through two observers on the controller's static events, added in Awake and
 * removed in OnDestroy.
 */
#include "framework/routines/CoroutineWorker.h"

#include <algorithm>

#include "framework/routines/CoroutineController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace TillerCoroutine {

CoroutineWorker& CoroutineWorker::Instance() {
    if (!_instance) {
        Platform::GameObject& object =
            Platform::Engine::Instance().GetScene().CreateObject("_CoroutineWorker");
        _instance = &object.AddComponent<CoroutineWorker>();
    }
    return *_instance;
}

void CoroutineWorker::Awake() {
    _startedToken = CoroutineController::CoroutineStarted.Add(
        [this](TilCoroutine& routine) { ActiveCoroutines.push_back(routine.Key()); });
    _finishedToken =
        CoroutineController::CoroutineFinished.Add([this](TilCoroutine& routine, bool) {
            auto found = std::find(ActiveCoroutines.begin(), ActiveCoroutines.end(), routine.Key());
            if (found != ActiveCoroutines.end())
                ActiveCoroutines.erase(found);
        });
}

void CoroutineWorker::OnDestroy() {
    // Both handlers capture this while the events are static, so they must be removed before the
    // component goes. Tokens already dropped by Reset() match nothing.
    CoroutineController::CoroutineStarted.Remove(_startedToken);
    CoroutineController::CoroutineFinished.Remove(_finishedToken);
}

}  // namespace TillerCoroutine
