/*
 * Shuts a stat gate until this barrier's health is used up, and hurts the player who runs into it.
 * Start closes the target gate and OnDied opens it, both through SetTargetGateOpen, so the two
 * states stay exact opposites. Hits arrive from the variants through ReduceHealth, which leads
 * either to hit feedback or to death; contacts take their own path through OnTriggerEnter and do
 * not touch the lock's health.
 */
#include "runner/controllers/locks/BaseGateLockController.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace Brisa::Runner {

namespace {

void SetColliderOf(Platform::GameObject& object, bool isActive) {
    if (auto* collider = object.GetComponent<Platform::Collider>())
        collider->SetEnabled(isActive);
}

}  // namespace

// ---- lifecycle

void BaseGateLockController::Awake() {
    // Copied once: a later SetMaxHealth changes the maximum but not the current health.
    _health = _maxHealth;
    Initialized.Invoke();
}

void BaseGateLockController::Start() {
    if (!_targetGate) {
        Platform::Debug::LogError("BaseGateLockController: lock " + name() + " has no _targetGate");
        return;
    }
    SetTargetGateOpen(false);
}

void BaseGateLockController::OnDied() {
    // The base step comes first, so listeners of Died run while the gate is still locked.
    KillableBase::OnDied();
    SetTargetGateOpen(true);
    SetOwnColliderActive(false);
}

// ---- hits and contacts

bool BaseGateLockController::CanTakeDamage() {
    // The dead check keeps further bullets from reaching Die() again.
    return _canTakeDamage && !_isDead;
}

void BaseGateLockController::ReduceHealth(float amount) {
    if (!CanTakeDamage())
        return;
    _health -= amount;
    // Exactly 0 counts as dead: 30 health and a hit of 30 goes to Die().
    if (_health > 0)
        OnTookDamage(amount);
    else
        Die();
}

void BaseGateLockController::OnTriggerEnter(Platform::Collider& other) {
    if (!other.CompareTag(PlayerTag))
        return;
    if (auto* player = other.GetGameObject().GetComponent<IDamageable>())
        OnTriggerWithPlayer(*player);
}

void BaseGateLockController::OnTriggerWithPlayer(IDamageable& targetDamageable) {
    // The contact damage is spent until SetIsTriggered(false) arms it again.
    if (_isTriggered)
        return;
    targetDamageable.TakeDamage(_collideDamage);
    _isTriggered = true;
}

float BaseGateLockController::GetHealthPercentage() const {
    return _maxHealth > 0 ? _health / _maxHealth : 0.0f;
}

// ---- the target gate

void BaseGateLockController::SetTargetGateOpen(bool isOpen) {
    // A lock without a gate still dies through OnDied, so this path must accept an empty
    // reference.
    if (!_targetGate)
        return;
    _targetGate->SetCanTakeDamage(isOpen);
    _targetGate->SetCanBeTriggered(isOpen);
    SetTargetColliderActive(isOpen);
    SetTargetLocked(!isOpen);
}

void BaseGateLockController::SetTargetColliderActive(bool isActive) {
    // Checked again because this method is public and can be called without SetTargetGateOpen.
    if (_targetGate)
        SetColliderOf(_targetGate->GetGameObject(), isActive);
}

void BaseGateLockController::SetTargetLocked(bool isLocked) {
    if (_targetGate)
        _targetGate->SetIsGateLocked(isLocked);
}

void BaseGateLockController::SetOwnColliderActive(bool isActive) {
    SetColliderOf(GetGameObject(), isActive);
}

void BaseGateLockController::Reflect(Platform::FieldVisitor& visitor) {
    KillableBase::Reflect(visitor);
    Platform::Field(visitor, "_targetGate", _targetGate);
    Platform::Field(visitor, "_maxHealth", _maxHealth);
    Platform::Field(visitor, "_collideDamage", _collideDamage);
}

}  // namespace Brisa::Runner
