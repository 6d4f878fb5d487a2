#pragma once
// GateView: shows a stat gate — its signed amount on a label, its colours, its hits.
//
// While enabled it listens to its gate (RegisterEvents, undone by UnregisterEvents when
// disabled): GateLockStateChanged → OnGateLockedStateChanged, TookDamage → OnTookDamage,
// GateTriggered → OnEnteredGateTrigger. On its first frame it draws the label and the
// colours.
//   - Label (UpdateVisuals → UpdateEffectCoefText): GetEffectText() = HandleSign(effect):
//     the amount in the general number format, "+" in front when above 0 ("+5", "-3",
//     "0", "+2.5").
//   - Colours (UpdateColors): the middle panel takes `inactiveColor` while the gate is
//     locked, else `goodColor` for an effect ≥ 0 and `badColor` below; the frame renderers
//     take the frame's good or bad material by the sign alone (the frame does not show the
//     lock). So that the sign reads without colour too, the frame's shape follows it as
//     well: `_goodFrameShape` (rounded) is shown for an effect ≥ 0 and `_badFrameShape`
//     (jagged) below, each switched off otherwise; either may be left out.
//   - A hit (OnTookDamage(d)): the label is redrawn, a damage number d is thrown (when
//     `_throwsDamageNumbers`), the pooled "GateHitVFX" effect is shown for 1 s as a child
//     of `_gateHitVFXPos` (this object when none), the hit sound plays, and the colours
//     are redrawn, so a gate that crosses 0 changes colour at once.
//   - Driven through (OnEnteredGateTrigger): the gate's object and the middle panel's
//     object are switched off; the gate vanishes.
//
// Editor fields: the DamageableViewBase ones, "_gateController", "_gateHitVFXPos",
// "_effectCoefText" (a WorldLabel), "_gateColorMeshRenderer", "_gateFrameRenderers",
// "_gateColors" ({"goodColor", "badColor", "inactiveColor"}: materials),
// "_gateFrameMaterials" ({"goodColor", "badColor"}), "_goodFrameShape", "_badFrameShape"
// (objects).

#include <string>
#include <vector>

#include "framework/utils/Event.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldLabel.h"
#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/gates/BaseGateBehavior.h"
#include "runner/views/DamageableViewBase.h"

namespace Brisa::Runner {

struct GateMaterials {
    Platform::Ref<Platform::Material> goodColor;
    Platform::Ref<Platform::Material> badColor;
    Platform::Ref<Platform::Material> inactiveColor;

    void Reflect(Platform::FieldVisitor& visitor);
};

struct GateFrameMaterials {
    Platform::Ref<Platform::Material> goodColor;
    Platform::Ref<Platform::Material> badColor;

    void Reflect(Platform::FieldVisitor& visitor);
};

class GateView : public DamageableViewBase {
public:
    static constexpr const char* HitEffectTag = "GateHitVFX";
    static constexpr float HitEffectDuration = 1.0f;

    // "+5", "-3", "0", "+2.5".
    static std::string HandleSign(float value);

    void UpdateColors();
    void OnGateLockedStateChanged(bool isLocked);
    void OnEnteredGateTrigger();
    void SpawnTakeHitVFX();
    float GetEffectCoef() const;
    Platform::Material* GetMiddleStatusMaterial() const;
    void SetMiddleMaterial(Platform::Material* material);
    Platform::Material* GetFrameStatusMaterial() const;
    void SetFrameMaterial(Platform::Material* material);
    void ShowFrameShape(bool good);
    void SetEffectCoefText(const std::string& text);

    BaseGateBehavior* GetGate() const { return _gateController.Get(); }
    // What the amount label shows now ("" without a label).
    std::string GetShownText() const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    void OnTookDamage(float damageToPresent) override;
    void UpdateVisuals() override;
    virtual void UpdateEffectCoefText();
    virtual std::string GetEffectText() const;
    virtual void RegisterEvents();
    virtual void UnregisterEvents();

    Platform::Ref<BaseGateBehavior> _gateController;
    Platform::Ref<Platform::Transform> _gateHitVFXPos;
    Platform::Ref<Platform::WorldLabel> _effectCoefText;
    Platform::Ref<Platform::MeshRenderer> _gateColorMeshRenderer;
    std::vector<Platform::Ref<Platform::MeshRenderer>> _gateFrameRenderers;
    GateMaterials _gateColors;
    GateFrameMaterials _gateFrameMaterials;
    Platform::Ref<Platform::GameObject> _goodFrameShape;
    Platform::Ref<Platform::GameObject> _badFrameShape;
    bool _isGateLocked = false;

private:
    TillerUtils::EventToken _lockToken = 0;
    TillerUtils::EventToken _tookDamageToken = 0;
    TillerUtils::EventToken _triggeredToken = 0;
};

inline const Platform::ComponentType<GateView> kGateViewComponentType{"GateView"};

}  // namespace Brisa::Runner
