#pragma once
// ProgressBarViewBase: the base of a bar that fills while the player stands in its trigger
// volume and drains while they are away, and does something when it is full.
//
//   enter  a collider tagged "Player" entering the volume: _playerFilling = true and a
//          new fill routine starts (every entry starts one); leaving sets it false
//   frame  when _enteringCounter has reached _counterEndValue: PlayBarFilledAction(), a
//          2 s cooldown (game time) and the counter back to 0
//   fill   steps of 0.1 s of game time, each held back while the cooldown runs: first +1
//          per step until the counter equals _counterEndValue; then, while the player
//          stays inside, +1 per step while it is below 10; then, while the player is
//          away, −1 per step while it is above 0; the routine ends when the player is
//          inside again (their entry has started the next one)
// GetEnteringCounterPercentage() is _enteringCounter / _counterEndValue.
//
// PlayBarFilledAction does nothing here: it is the hook of a derived bar. No bar of this
// game derives from it, and no level places one.
//
// Editor fields: "_counterEndValue" (10).

#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/routines/Routine.h"

namespace Brisa::Game {

class ProgressBarViewBase : public Platform::Behaviour {
public:
    static constexpr float StepSeconds = 0.1f;
    static constexpr float CooldownSeconds = 2.0f;
    static constexpr int RefillLimit = 10;

    float GetEnteringCounterPercentage() const;
    float EnteringCounter() const { return _enteringCounter; }
    bool IsOnCooldown() const { return _isOnCooldown; }

    virtual void PlayBarFilledAction() {}

    void Update() override;
    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    Platform::Routine FillRoutine();
    Platform::Routine NextStep();
    Platform::Routine Cooldown();

    bool _isOnCooldown = false;
    bool _playerFilling = false;
    int _counterEndValue = 10;
    float _enteringCounter = 0;
};

inline const Platform::ComponentType<ProgressBarViewBase> kProgressBarViewBaseComponentType{
    "ProgressBarViewBase"};

}  // namespace Brisa::Game
