/*
 * Writes the per-hit step once, after the base view's first drawing; nothing here redraws it
 * later.
 */
#include "runner/views/GateViewWithSetChange.h"

#include "platform/core/FieldVisitor.h"
#include "runner/controllers/gates/GateWithSetChangeAmount.h"

namespace Brisa::Runner {

void GateViewWithSetChange::Start() {
    GateView::Start();
    // A gate of another type, or none, casts to null and the label keeps its text.
    auto* gate = dynamic_cast<GateWithSetChangeAmount*>(_gateController.Get());
    if (gate && _changePerHitText)
        _changePerHitText->SetText(HandleSign(gate->GetChangeAmountPerHit()));
}

void GateViewWithSetChange::Reflect(Platform::FieldVisitor& visitor) {
    GateView::Reflect(visitor);
    Platform::Field(visitor, "_changePerHitText", _changePerHitText);
}

}  // namespace Brisa::Runner
