#include "runner/controllers/gates/MultiGateController.h"

#include "platform/core/FieldVisitor.h"

namespace Brisa::Runner {

void MultiGateController::Start() {
    for (const auto& gate : _connectedGates) {
        if (gate)
            _subscriptions.push_back(
                {gate, gate->GateTriggered.Add([this] { OnGateTriggered(); })});
    }
}

void MultiGateController::OnDisable() {
    Unsubscribe();
}

void MultiGateController::Unsubscribe() {
    for (const Subscription& subscription : _subscriptions) {
        if (subscription.gate)
            subscription.gate->GateTriggered.Remove(subscription.token);
    }
    _subscriptions.clear();
}

void MultiGateController::OnGateTriggered() {
    Unsubscribe();
    _hasTriggered = true;
    for (const auto& gate : _connectedGates) {
        if (gate)
            gate->SetGateActive(false);
    }
}

void MultiGateController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_connectedGates", _connectedGates);
}

}  // namespace Brisa::Runner
