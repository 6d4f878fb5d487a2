/*
 * Holds what the stat gates share: the data they start from and the two switches that open or
 * close them. Awake copies limit and stat type out of `_gateSO`, and TryTriggerWithGate then
 * spends the gate.
 */
#include "runner/controllers/gates/BaseGateBehavior.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Brisa::Runner {

void BaseGateBehavior::Awake() {
    Initialize();
}

void BaseGateBehavior::Initialize() {
    if (!_gateSO) {
        Platform::Debug::LogError("BaseGateBehavior: gate " + name() + " has no _gateSO");
        // `_maxEffect` and `_effectingStatType` keep their defaults here. A later Initialize with
        // data fills them in but does not switch the gate back on.
        SetGateActive(false);
        return;
    }
    _maxEffect = _gateSO->maxChange;
    _effectingStatType = _gateSO->effectingStatType;
}

void BaseGateBehavior::SetGateData(GateSO* gateSO, float initialChangeAmount) {
    _gateSO = gateSO;
    _initialChangeAmount = initialChangeAmount;
}

bool BaseGateBehavior::TryTriggerWithGate() {
    if (!_canTriggerWithGate)
        return false;
    // Cleared before the event goes out, so a listener that calls back in gets false, not a second
    // trigger.
    _canTriggerWithGate = false;
    GateTriggered.Invoke();
    return true;
}

void BaseGateBehavior::SetGateActive(bool isActive) {
    _canTakeDamage = isActive;
    _canTriggerWithGate = isActive;
}

void BaseGateBehavior::SetIsGateLocked(bool isLocked) {
    _isGateLocked = isLocked;
    GateLockStateChanged.Invoke(isLocked);
}

void BaseGateBehavior::Reflect(Platform::FieldVisitor& visitor) {
    DamageableBase::Reflect(visitor);
    Platform::Field(visitor, "_gateSO", _gateSO);
    Platform::Field(visitor, "_initialChangeAmount", _initialChangeAmount);
}

}  // namespace Brisa::Runner
