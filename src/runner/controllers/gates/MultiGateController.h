#pragma once
// MultiGateController: a one-of-many group of gates. From its first frame it listens to
// GateTriggered of every connected gate (dropped while it is disabled). The first gate
// driven through switches the whole group off: it stops listening, and every connected
// gate, the triggered one included, can neither be shot nor driven through any more. The
// untouched gates stay visible with the amounts they had.
//
// Editor fields: "_connectedGates" (list of gate objects or gate components).

#include <vector>

#include "framework/utils/Event.h"
#include "framework/utils/Subscription.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/gates/BaseGateBehavior.h"

namespace Brisa::Runner {

class MultiGateController : public Platform::Behaviour {
public:
    const std::vector<Platform::Ref<BaseGateBehavior>>& GetConnectedGates() const {
        return _connectedGates;
    }
    void SetConnectedGates(std::vector<Platform::Ref<BaseGateBehavior>> gates) {
        _connectedGates = std::move(gates);
    }
    bool HasTriggered() const { return _hasTriggered; }

    void Start() override;
    // Listens to its gates again unless one of them has already triggered.
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void Listen();
    void OnGateTriggered();

    std::vector<Platform::Ref<BaseGateBehavior>> _connectedGates;
    std::vector<TillerUtils::Subscription> _subscriptions;
    bool _hasTriggered = false;
};

inline const Platform::ComponentType<MultiGateController> kMultiGateControllerComponentType{
    "MultiGateController"};

}  // namespace Brisa::Runner
