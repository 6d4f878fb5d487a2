/*
 * Measures the road once, announces itself, and then refreshes both cars' remaining shares every
 * frame. Listeners of the announcement can rely on the road length being set, but the shares still
 * hold their initial 1 until an update runs. A car without a linked transform keeps its last
 * share.
 */
#include "drag/DragProgressController.h"

#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"

namespace Brisa::Game {

void DragProgressController::Start() {
    if (_startingPoint && _endingPoint)
        _totalRoad = std::abs(_startingPoint->Position().z - _endingPoint->Position().z);
    if (_totalRoad <= 0.0f)
        Platform::Debug::LogError("DragProgressController " + name() +
                                  ": the start and end markers give no road to measure");
    // Raised even when no road was measured, so listeners still get a controller to read.
    Initialized.Invoke(this);
}

void DragProgressController::Update() {
    UpdatePlayerProgress();
    UpdateEnemyProgress();
}

void DragProgressController::UpdatePlayerProgress() {
    if (_playerTransform)
        _playerProgressPercentage = GetRoadPercentage(*_playerTransform);
}

void DragProgressController::UpdateEnemyProgress() {
    if (_enemyTransform)
        _enemyProgressPercentage = GetRoadPercentage(*_enemyTransform);
}

float DragProgressController::GetRoadPercentage(const Platform::Transform& targetTransform) const {
    // Guards the division; 1 means the whole road is still ahead.
    if (_totalRoad <= 0.0f)
        return 1.0f;
    // On a road of 200, a car at z = 50 gives 150 / 200 = 0.75; past the end the share turns
    // negative.
    return (_totalRoad - targetTransform.Position().z) / _totalRoad;
}

void DragProgressController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_startingPoint", _startingPoint);
    Platform::Field(visitor, "_endingPoint", _endingPoint);
    Platform::Field(visitor, "_playerTransform", _playerTransform);
    Platform::Field(visitor, "_enemyTransform", _enemyTransform);
}

}  // namespace Brisa::Game
