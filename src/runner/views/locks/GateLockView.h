#pragma once
// GateLockView: shows a gate lock wearing down — its health bar, the blocker pieces that
// tumble off as it loses health, the damage numbers of its hits. It sits on the lock's
// object, next to the lock controller.
//
// Creation (Awake): it finds the BaseGateLockController on its own object, makes the
// GateBlockerAnimator for `_blockers` and fills the bar (a lock is created at full
// health). While enabled it listens to the lock: TookDamage →
// GateBlockerController_OnTookDamage, Died → GateBlockerController_OnDeath; both are
// removed when it is disabled or deactivated.
//   - A hit of d: UpdateHealthBar(), then the locked gate's view throws a damage number
//     showing d (at the gate's own hit point) and plays its hit sound.
//   - UpdateHealthBar(): the animator remembers the bar's value, the bar takes the
//     lock's health fraction, the animator adds what the bar lost to its tracker, and the
//     animator's TryPlayDropAnimation routine starts here (see GateBlockerAnimator).
//   - Death: the pieces still standing fall, one per frame, in PlayDropAnimationForAll,
//     and `_healthBarVisuals` is hidden. The killing hit raises no TookDamage, so it
//     throws no number and leaves the bar where it was.
// The routines run on this component and stop with it.
//
// The bar's value is kept here as well as on the slider, so a lock without a slider still
// drops its pieces in step with its health.
//
// Configuration errors, one error line each at creation, the game goes on: no lock
// controller on the object (the view shows nothing), no `_gateView` (no damage numbers),
// no `_healthBar` or `_healthBarVisuals` (no bar), an empty entry in `_blockers`.
//
// Editor fields: "_gateView" (the locked gate's GateView), "_blockers" (rigid bodies of
// the pieces, bottom to top: they fall from the last toward the first), "_healthBarVisuals"
// (the object holding the bar), "_healthBar" (a Slider, 0 … 1).

#include <memory>
#include <vector>

#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"  // Slider.h uses it complete
#include "platform/ui/Slider.h"
#include "runner/controllers/locks/BaseGateLockController.h"
#include "runner/views/GateView.h"
#include "runner/views/locks/GateBlockerAnimator.h"

namespace Brisa::Runner {

class GateLockView : public Platform::Behaviour {
public:
    float GetHealthFraction() const;
    void UpdateHealthBar();

    BaseGateLockController* GetGateLockController() const { return _gateLockController.Get(); }
    // Null before the view's creation step.
    GateBlockerAnimator* GetBlockerAnimator() const { return _gateBlockerAnimator.get(); }
    float GetHealthBarValue() const { return _healthBarValue; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void GateBlockerController_OnTookDamage(float incomingDamage);
    void GateBlockerController_OnDeath();
    void SetHealthBarValue(float value);
    void ReportMissingLinks() const;

    Platform::Ref<GateView> _gateView;
    std::vector<Platform::Ref<Platform::Rigidbody>> _blockers;
    Platform::Ref<Platform::GameObject> _healthBarVisuals;
    Platform::Ref<Platform::Slider> _healthBar;
    Platform::Ref<BaseGateLockController> _gateLockController;
    std::unique_ptr<GateBlockerAnimator> _gateBlockerAnimator;
    float _healthBarValue = 1.0f;

    TillerUtils::EventToken _tookDamageToken = 0;
    TillerUtils::EventToken _diedToken = 0;
};

inline const Platform::ComponentType<GateLockView> kGateLockViewComponentType{"GateLockView"};

}  // namespace Brisa::Runner
