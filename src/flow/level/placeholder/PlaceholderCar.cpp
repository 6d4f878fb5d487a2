/*
 * Moves the car while _isDriving is set: a tap sets the flag, a completed level clears it, and
 * Update reads it on each call.
 */
#include "flow/level/placeholder/PlaceholderCar.h"

#include "flow/input/InputController.h"
#include "flow/level/LevelBehaviour.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Brisa::Game {

void PlaceholderCar::OnEnable() {
    // _hasFinished is never reset, so a tap after completion assigns false and the car stays put.
    _tapToken = InputController::PointerDown.Add([this] { _isDriving = !_hasFinished; });
    _completedToken = LevelBehaviour::Completed.Add([this](bool) {
        _hasFinished = true;
        _isDriving = false;
    });
}

void PlaceholderCar::OnDisable() {
    InputController::PointerDown.Remove(_tapToken);
    LevelBehaviour::Completed.Remove(_completedToken);
    _isDriving = false;
}

void PlaceholderCar::Update() {
    // At speed 12, a frame of 0.02 s moves it 0.24 units.
    if (_isDriving)
        transform().Translate({0.0f, 0.0f, _speed * Platform::Time::DeltaTime()},
                              Platform::Space::World);
}

void PlaceholderCar::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_speed", _speed);
}

}  // namespace Brisa::Game
