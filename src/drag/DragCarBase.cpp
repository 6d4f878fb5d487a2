/*
 * Drives a race car from the start signal to standstill. The race event sets the active flag, and
 * Update then accelerates, moves and spins the wheels through virtual calls that subclasses fill
 * in. StopCar runs a coroutine beside Update: it alters the shared speed and flags, while Update
 * keeps moving the car until the coroutine clears the active flag.
 */
#include "drag/DragCarBase.h"

#include <algorithm>

#include "drag/RaceController.h"
#include "platform/core/Time.h"
#include "platform/math/Math.h"

namespace Brisa::Game {

void DragCarBase::Start() {
    RegisterEvents();
}

void DragCarBase::OnEnable() {
    if (HasStarted())
        RegisterEvents();
}

void DragCarBase::OnDisable() {
    UnregisterEvents();
}

void DragCarBase::RegisterEvents() {
    // Start, OnEnable and subclasses may all get here; the check keeps an existing subscription
    // instead of renewing it.
    if (!_raceStarted.IsActive())
        _raceStarted =
            TillerUtils::Subscription::To(RaceController::RaceStarted, [this] { StartCar(); });
}

void DragCarBase::UnregisterEvents() {
    _raceStarted.Reset();
}

void DragCarBase::StartCar() {
    _isCarActive = true;
}

void DragCarBase::Update() {
    if (!_isCarActive)
        return;
    if (!_isCarSlowingDown)
        AccelerateToTopSpeed();
    MoveForward();
    SpinTires();
}

void DragCarBase::SetMovementSpeed(float setAmount) {
    _movementSpeed = setAmount;
    ClampMovementSpeed();
}

void DragCarBase::ClampMovementSpeed() {
    // A top speed of 200 gives an internal limit of 20, which MoveForward turns into 60 units per
    // second.
    _movementSpeed =
        Platform::Mathf::Clamp(_movementSpeed, 0.0f, GetMaxSpeed() * InternalPerDisplaySpeed);
}

void DragCarBase::MoveForward() {
    Translate(Platform::Time::DeltaTime() * _movementSpeed * DistancePerSpeed);
}

void DragCarBase::Translate(float distance) {
    GetTransform().Translate(Platform::Vector3(0.0f, 0.0f, distance), Platform::Space::Self);
}

void DragCarBase::SpinTires() {
    const float degrees = WheelDegreesPerSpeed * Platform::Time::DeltaTime() * _movementSpeed;
    for (const Platform::Ref<Platform::Transform>& tire : GetTires()) {
        if (tire)
            tire->Rotate(Platform::Vector3(degrees, 0.0f, 0.0f), Platform::Space::Self);
    }
}

void DragCarBase::StopCar() {
    if (_isCoasting)
        return;
    _isCoasting = true;
    StartCoroutine(CoastDown());
}

Platform::Routine DragCarBase::CoastDown() {
    co_yield Platform::WaitForSeconds{CoastDelay};
    // Set only after the delay, as this flag is what stops Update from accelerating.
    _isCarSlowingDown = true;
    // Fixed once, so the speed falls in a straight line: from 20 it loses 5 per second. Taken anew
    // each frame, it would shrink with the speed and never quite reach 0.
    const float rate = _movementSpeed * CoastDecelerationShare;
    while (_movementSpeed > 0.0f) {
        co_yield Platform::NextFrame{};
        _movementSpeed -= Platform::Time::DeltaTime() * rate;
        // The last step usually overshoots below 0; the clamp brings it back to exactly 0, which
        // ends the loop.
        ClampMovementSpeed();
    }
    _isCarActive = false;
}

}  // namespace Brisa::Game
