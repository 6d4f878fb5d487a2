#pragma once
// CarGateView: the view of a CarGate — the icon of the car on offer between two spinning
// shredder rollers.
//
// First frame: the shredders start to spin (each transform of `_shredderUpper` turns in
// world space from its angles to x = −360, `_shredderLower` to x = +360, keeping the
// first upper shredder's y and z, over 1 s, linearly, beyond 360°, looping for ever); the
// icon is drawn; then it follows the gate's CarLevelChanged (redraw) and Triggered (the
// coloured panel `_gateColor` is switched off and the icon hidden). Disabling drops both
// and stops the spin tweens.
// The icon is a renderer whose texture becomes the car holder's icon of the gate's car
// level; drawing shows it.
//
// Editor fields: "_carGate", "_gateColor" (object), "_carIcon" (MeshRenderer),
// "_shredderUpper" (list of transforms), "_shredderLower" (transform).

#include <utility>
#include <vector>

#include "framework/utils/Event.h"
#include "framework/utils/Subscription.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/gates/CarGate.h"

namespace Brisa::Runner {

class CarGateView : public Platform::Behaviour {
public:
    void UpdateVisuals();
    void OnGateTriggered();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    // Spins the shredder, shows the gate's car level and listens to the gate: on the first
    // frame and again on every re-enable.
    void Show();
    void StartShredderSpin();
    void StopShredderSpin();

    Platform::Ref<CarGate> _carGate;
    Platform::Ref<Platform::GameObject> _gateColor;
    Platform::Ref<Platform::MeshRenderer> _carIcon;
    std::vector<Platform::Ref<Platform::Transform>> _shredderUpper;
    Platform::Ref<Platform::Transform> _shredderLower;
    TillerUtils::Subscription _levelChanged;
    TillerUtils::Subscription _triggered;
};

inline const Platform::ComponentType<CarGateView> kCarGateViewComponentType{"CarGateView"};

}  // namespace Brisa::Runner
