/*
 * Shows a gate lock's health on a bar and sheds its blocker pieces as the bar falls. Each hit runs
 * UpdateHealthBar, which gives the animator the bar value before and after and starts its drop
 * routine, then triggers the gate view's hit effects; death drops whatever is left and hides the
 * bar. _healthBarValue carries the value from one hit to the next, so the pieces fall even without
 * a linked bar.
 */
#include "runner/views/locks/GateLockView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"

namespace Brisa::Runner {

// ---- lifecycle

void GateLockView::Awake() {
    _gateLockController = GetComponent<BaseGateLockController>();
    // The animator copies _blockers, so the field must be filled in by now. It is used unchecked
    // in the event handlers and so has to exist before OnEnable subscribes them.
    _gateBlockerAnimator = std::make_unique<GateBlockerAnimator>(_blockers);
    // A full bar matches the 1.0 the animator starts from, so no loss is banked before the first
    // hit.
    SetHealthBarValue(1.0f);
    ReportMissingLinks();
}

void GateLockView::ReportMissingLinks() const {
    auto missing = [this](const char* what) {
        Platform::Debug::LogError("GateLockView: " + name() + " has no " + what);
    };
    if (!_gateLockController)
        missing("gate lock controller");
    if (!_gateView)
        missing("_gateView");
    if (!_healthBar)
        missing("_healthBar");
    if (!_healthBarVisuals)
        missing("_healthBarVisuals");
    // One line is logged however many entries are empty; they stay in the list and keep their
    // turn.
    if (std::any_of(_blockers.begin(), _blockers.end(), [](const auto& b) { return !b; }))
        missing("rigid body in an entry of _blockers");
}

void GateLockView::OnEnable() {
    if (!_gateLockController || _tookDamageToken != 0)
        return;
    BaseGateLockController& lock = *_gateLockController;
    _tookDamageToken =
        lock.TookDamage.Add([this](float d) { GateBlockerController_OnTookDamage(d); });
    _diedToken = lock.Died.Add([this] { GateBlockerController_OnDeath(); });
}

void GateLockView::OnDisable() {
    if (!_gateLockController)
        return;
    _gateLockController->TookDamage.Remove(std::exchange(_tookDamageToken, 0));
    _gateLockController->Died.Remove(std::exchange(_diedToken, 0));
}

// ---- the bar and the pieces

float GateLockView::GetHealthFraction() const {
    return _gateLockController ? _gateLockController->GetHealthPercentage() : 0.0f;
}

void GateLockView::UpdateHealthBar() {
    // The old value must be handed over before SetHealthBarValue overwrites it, or the loss would
    // always be 0. With four pieces, a hit from 1.0 to 0.4 banks 0.6, which drops two pieces at
    // 0.25 each and leaves 0.1.
    _gateBlockerAnimator->UpdateLastHealthBarValue(_healthBarValue);
    SetHealthBarValue(GetHealthFraction());
    _gateBlockerAnimator->UpdatePercentageTracker(_healthBarValue);
    StartCoroutine(_gateBlockerAnimator->TryPlayDropAnimation());
}

void GateLockView::SetHealthBarValue(float value) {
    if (_healthBar) {
        _healthBar->SetValue(value);
        // Read back rather than copied from the argument, so the animator measures what the bar
        // really holds.
        _healthBarValue = _healthBar->value();
    } else {
        _healthBarValue = std::clamp(value, 0.0f, 1.0f);
    }
}

// ---- reactions

void GateLockView::GateBlockerController_OnTookDamage(float incomingDamage) {
    UpdateHealthBar();
    if (_gateView) {
        _gateView->SpawnDamageNumberVFX(incomingDamage);
        _gateView->PlayHitSound();
    }
}

void GateLockView::GateBlockerController_OnDeath() {
    // This ignores the banked loss. A drop routine from the last hit may still be running, but
    // both advance the same count, so each piece falls once.
    if (_gateBlockerAnimator->CheckIfAnyBlockersLeft())
        StartCoroutine(_gateBlockerAnimator->PlayDropAnimationForAll());
    if (_healthBarVisuals)
        _healthBarVisuals->SetActive(false);
}

void GateLockView::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_gateView", _gateView);
    Platform::Field(visitor, "_blockers", _blockers);
    Platform::Field(visitor, "_healthBarVisuals", _healthBarVisuals);
    Platform::Field(visitor, "_healthBar", _healthBar);
}

}  // namespace Brisa::Runner
