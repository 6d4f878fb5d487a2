#pragma once
// GateViewWithSetChange: the view of a GateWithSetChangeAmount. Besides what every gate
// view shows, its first frame writes the step per hit on `_changePerHitText` in the same
// signed form ("+1", "-1").
//
// Editor fields: the GateView ones and "_changePerHitText" (a WorldLabel).

#include "platform/resources/ComponentRegistry.h"
#include "runner/views/GateView.h"

namespace Brisa::Runner {

class GateViewWithSetChange : public GateView {
public:
    void Start() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    Platform::Ref<Platform::WorldLabel> _changePerHitText;
};

inline const Platform::ComponentType<GateViewWithSetChange> kGateViewWithSetChangeComponentType{
    "GateViewWithSetChange"};

}  // namespace Brisa::Runner
