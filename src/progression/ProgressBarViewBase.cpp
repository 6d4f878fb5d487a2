/*
 * Steps a counter up and down in coroutines while Update watches for the full mark. The trigger
 * callbacks set _playerFilling, and an entry also starts FillRoutine, whose three loops each wait
 * in NextStep before changing the counter. Reaching the end value starts Cooldown, whose flag
 * makes NextStep hold the next change back.
 */
#include "progression/ProgressBarViewBase.h"

#include "platform/core/FieldVisitor.h"
#include "platform/physics/Collider.h"

namespace Brisa::Game {

float ProgressBarViewBase::GetEnteringCounterPercentage() const {
    return _enteringCounter / static_cast<float>(_counterEndValue);
}

void ProgressBarViewBase::Update() {
    if (_enteringCounter < static_cast<float>(_counterEndValue))
        return;
    PlayBarFilledAction();
    StartCoroutine(Cooldown());
    _enteringCounter = 0;
}

void ProgressBarViewBase::OnTriggerEnter(Platform::Collider& other) {
    if (!other.CompareTag("Player"))
        return;
    _playerFilling = true;
    StartCoroutine(FillRoutine());
}

void ProgressBarViewBase::OnTriggerExit(Platform::Collider& other) {
    if (other.CompareTag("Player"))
        _playerFilling = false;
}

Platform::Routine ProgressBarViewBase::Cooldown() {
    _isOnCooldown = true;
    co_yield Platform::WaitForSeconds{CooldownSeconds};
    _isOnCooldown = false;
}

Platform::Routine ProgressBarViewBase::NextStep() {
    co_yield Platform::WaitForSeconds{StepSeconds};
    // The cooldown is checked after the 0.1 s wait, so one that begins during that wait still
    // delays the step. It is polled once per frame until the flag clears.
    while (_isOnCooldown)
        co_yield Platform::NextFrame{};
}

Platform::Routine ProgressBarViewBase::FillRoutine() {
    while (_enteringCounter != static_cast<float>(_counterEndValue)) {
        co_yield NextStep();
        _enteringCounter += 1;
    }
    while (_playerFilling) {
        co_yield NextStep();
        if (_enteringCounter < RefillLimit)
            _enteringCounter += 1;
    }
    while (!_playerFilling) {
        co_yield NextStep();
        if (_enteringCounter > 0)
            _enteringCounter -= 1;
    }
}

void ProgressBarViewBase::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_counterEndValue", _counterEndValue);
}

}  // namespace Brisa::Game
