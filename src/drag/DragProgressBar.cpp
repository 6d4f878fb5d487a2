/*
 * Copies the progress of both cars onto two sliders from a repeating coroutine. The controller
 * arrives through a static event, and the coroutine starts then or, if the bar is inactive, at its
 * next enable. Disabling drops the coroutine and the controller but keeps the subscription, so an
 * inactive bar can still receive the next controller.
 */
#include "drag/DragProgressBar.h"

#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"

namespace Brisa::Game {

void DragProgressBar::Initialize() {
    // Repeated calls would otherwise add more listeners and lose the earlier token, leaving those
    // impossible to remove.
    if (_isInitialized)
        return;
    _isInitialized = true;
    _initializedToken = DragProgressController::Initialized.Add(
        [this](DragProgressController* controller) { OnProgressInitialized(controller); });
}

void DragProgressBar::OnProgressInitialized(DragProgressController* controller) {
    _dragProgress = controller;
    if (GetGameObject().ActiveInHierarchy())
        StartUpdating();
    else
        _isWaitingForActivation = true;
}

void DragProgressBar::OnEnable() {
    if (!_isWaitingForActivation)
        return;
    _isWaitingForActivation = false;
    StartUpdating();
}

void DragProgressBar::OnDisable() {
    StopCoroutine(_updateBarRoutine);
    _updateBarRoutine = {};
    _dragProgress.Reset();
}

void DragProgressBar::OnDestroy() {
    DragProgressController::Initialized.Remove(_initializedToken);
    _initializedToken = 0;
}

void DragProgressBar::StartUpdating() {
    // A second controller may arrive while the loop runs; stopping first keeps a single loop.
    StopCoroutine(_updateBarRoutine);
    _updateBarRoutine = StartCoroutine(UpdateBar());
}

bool DragProgressBar::IsUpdating() const {
    return _updateBarRoutine.IsValid() &&
           Platform::Engine::Instance().GetRoutines().IsRunning(_updateBarRoutine);
}

Platform::Routine DragProgressBar::UpdateBar() {
    // The loop has no exit of its own and ends through StopCoroutine.
    while (true) {
        ShowProgress();
        co_yield Platform::WaitForSeconds{UpdateInterval};
    }
}

void DragProgressBar::ShowProgress() {
    const DragProgressController* progress = _dragProgress.Get();
    if (!progress)
        return;
    // The controller gives the share still ahead, so 0.75 left puts the slider at 0.25.
    if (_playerSlider)
        _playerSlider->SetNormalizedValue(1.0f - progress->GetPlayerProgress());
    if (_enemySlider)
        _enemySlider->SetNormalizedValue(1.0f - progress->GetEnemyProgress());
}

void DragProgressBar::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_playerSlider", _playerSlider);
    Platform::Field(visitor, "_enemySlider", _enemySlider);
}

}  // namespace Brisa::Game
