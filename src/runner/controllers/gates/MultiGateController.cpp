/*
 * Ties several gates together so that using one closes them all. Listen subscribes to each gate,
 * and the first event leads to OnGateTriggered, which ends the listening for good through
 * `_hasTriggered`.
 */
#include "runner/controllers/gates/MultiGateController.h"

#include "platform/core/FieldVisitor.h"

namespace Brisa::Runner {

void MultiGateController::Start() {
    Listen();
}

void MultiGateController::OnEnable() {
    if (HasStarted() && !_hasTriggered)
        Listen();
}

void MultiGateController::Listen() {
    // Emptied first so that listening again cannot leave a gate subscribed twice.
    _subscriptions.clear();
    for (const auto& gate : _connectedGates) {
        if (BaseGateBehavior* listened = gate.Get())
            _subscriptions.push_back(TillerUtils::Subscription::To(
                *listened, listened->GateTriggered, [this] { OnGateTriggered(); }));
    }
}

void MultiGateController::OnDisable() {
    _subscriptions.clear();
}

void MultiGateController::OnGateTriggered() {
    _subscriptions.clear();
    _hasTriggered = true;
    // The triggering gate needs closing too: InvokeGateTriggered raises the event without clearing
    // that gate's own flag.
    for (const auto& gate : _connectedGates) {
        if (gate)
            gate->SetGateActive(false);
    }
}

void MultiGateController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_connectedGates", _connectedGates);
}

}  // namespace Brisa::Runner
