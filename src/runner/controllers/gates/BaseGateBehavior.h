#pragma once
// BaseGateBehavior: the base of the stat gates — a damageable the player car can drive
// through once for a change of one stat. It sits on an object tagged "Gate" with a trigger
// collider.
//
// The gate's amount, its effect, is `_initialChangeAmount` (editor data) + `_changeAmount`
// (what shooting or levelling added, 0 at creation). When the component is created (and
// again on Initialize) it takes its limit `_maxEffect` and its stat type from `_gateSO`;
// without one it logs an error and stays inert (neither shootable nor triggerable).
//
// TryTriggerWithGate(): false once the gate has been used or switched off; otherwise it
// marks itself used, raises GateTriggered and returns true. SetGateActive(b) switches
// shooting and triggering together (one-of-many groups, locks). SetIsGateLocked(b) stores
// the locked state and raises GateLockStateChanged(b) for the view. How a hit changes the
// amount, and when the gate takes hits at all, is each concrete gate's (TakeDamage,
// CanTakeDamage).
//
// States: Open (shootable while below its limit, triggerable) → Used (driven through; the
// view hides it). In a one-of-many group the others go Inert. A locked gate is neither
// shootable nor triggerable until its lock is destroyed.
//
// Editor fields: the DamageableBase ones, "_gateSO" ({"asset": ...}),
// "_initialChangeAmount".

#include "framework/utils/Event.h"
#include "platform/core/Object.h"
#include "runner/controllers/gates/GateSO.h"
#include "runner/model/DamageableBase.h"
#include "runner/model/IGate.h"

namespace Brisa::Runner {

class BaseGateBehavior : public DamageableBase, public IGate {
public:
    TillerUtils::Event<> GateTriggered;
    // Whether the gate is now locked.
    TillerUtils::Event<bool> GateLockStateChanged;

    float GetEffectAmount() const override { return _changeAmount + _initialChangeAmount; }
    StatType GetEffectingStatType() const override { return _effectingStatType; }
    bool TryTriggerWithGate() override;

    float GetInitialChangeAmount() const { return _initialChangeAmount; }
    float GetMaxEffect() const { return _maxEffect; }
    bool GetCanTriggerWithGate() const { return _canTriggerWithGate; }
    void SetCanBeTriggered(bool canBeTriggered) { _canTriggerWithGate = canBeTriggered; }
    void SetGateActive(bool isActive);
    void SetIsGateLocked(bool isLocked);
    bool IsGateLocked() const { return _isGateLocked; }
    void InvokeGateTriggered() { GateTriggered.Invoke(); }

    // The creation step: limit and stat type from the gate data.
    void Initialize();
    // For gates put together in code; Initialize() applies the data.
    void SetGateData(GateSO* gateSO, float initialChangeAmount);

    void Awake() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    Platform::Ref<GateSO> _gateSO;
    float _initialChangeAmount = 0;
    float _changeAmount = 0;
    float _maxEffect = 25.0f;
    StatType _effectingStatType = StatType::MovementSpeed;
    bool _canTriggerWithGate = true;
    bool _isGateLocked = false;
};

}  // namespace Brisa::Runner
