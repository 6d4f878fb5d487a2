/*
 * Settles once, at start-up, which top speed and acceleration the opponent races with, then gains
 * speed at that constant rate. In the tutorial both values derive from the linked player car,
 * either at once or through a one-time listener when that car is not ready yet. The acceleration
 * step uses whichever values are in place.
 */
#include "drag/DragEnemy.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "stats/PlayerData.h"

namespace Brisa::Game {

void DragEnemy::Start() {
    // Comes before the early returns below, so it happens whichever way the tuning goes.
    RegisterEvents();
    using Tutorial::TutorialSequenceType;
    if (PlayerData::Instance().TutorialSaveData().IsSequenceCompleted(
            TutorialSequenceType::DragRaceSequence))
        return;
    DragCarController* player = _playerDragCar.Get();
    if (!player) {
        Platform::Debug::LogWarning("DragEnemy " + name() +
                                    ": no player car linked; the tutorial race keeps the "
                                    "opponent's own speeds");
        return;
    }
    if (player->IsInitialized()) {
        TuneForTutorial(*player);
        return;
    }
    _playerInitializedToken = DragCarController::Initialized.Add([this](DragCarController* car) {
        // The event is static, so another car may raise it; the listener then stays and keeps
        // waiting.
        if (car != _playerDragCar.Get())
            return;
        DragCarController::Initialized.Remove(_playerInitializedToken);
        _playerInitializedToken = 0;
        TuneForTutorial(*car);
    });
}

void DragEnemy::OnDestroy() {
    // The listener captures this and must not outlive the object.
    DragCarController::Initialized.Remove(_playerInitializedToken);
    _playerInitializedToken = 0;
}

void DragEnemy::TuneForTutorial(const DragCarController& player) {
    // A gear-1 top of 80 and a gain of 10 become 72 and 9.
    _topSpeed = TutorialShare * player.GetMaxSpeed();
    _accelerationSpeed = TutorialShare * player.GetAccelerationRate();
}

void DragEnemy::AccelerateToTopSpeed() {
    _movementSpeed += _accelerationSpeed * Platform::Time::DeltaTime();
    ClampMovementSpeed();
}

void DragEnemy::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_topSpeed", _topSpeed);
    Platform::Field(visitor, "_accelerationSpeed", _accelerationSpeed);
    Platform::Field(visitor, "_playerDragCar", _playerDragCar);
    Platform::Field(visitor, "_tires", _tires);
}

}  // namespace Brisa::Game
