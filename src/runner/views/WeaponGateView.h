#pragma once
// WeaponGateView: the view of a WeaponGate. With n the gate's effect (a weapon upgrade
// level) truncated to an integer, it shows the weapon model the gate offers instead of a
// signed amount:
//   - the amount label: model number n / 4 + 1; `_nextLevelText`: n / 4 + 2;
//   - `_weaponImage`: a renderer whose texture becomes the icon of that model
//     (ItemHolders' weapon holder);
//   - `_experienceFiller`: a bar whose local x scale is the gate's experience fill
//     (experience / experience needed), redrawn on every ExperienceChanged.
// Everything else (colours, hits, vanishing) is the GateView's.
//
// Editor fields: the GateView ones, "_weaponImage" (MeshRenderer), "_experienceFiller"
// (Transform), "_nextLevelText" (WorldLabel).

#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/gates/WeaponGate.h"
#include "runner/views/GateView.h"

namespace Brisa::Runner {

class WeaponGateView : public GateView {
public:
    // The fill last drawn (0 … 1.1).
    float GetExperienceFill() const { return _experienceFill; }
    // The model number the gate offers now.
    int GetOfferedModel() const;

    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    void UpdateVisuals() override;
    void UpdateEffectCoefText() override;
    std::string GetEffectText() const override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    WeaponGate* GetWeaponGate() const;
    void DrawWeaponIcon();
    void DrawExperience();

    Platform::Ref<Platform::MeshRenderer> _weaponImage;
    Platform::Ref<Platform::Transform> _experienceFiller;
    Platform::Ref<Platform::WorldLabel> _nextLevelText;
    float _experienceFill = 0;
    TillerUtils::EventToken _experienceToken = 0;
};

inline const Platform::ComponentType<WeaponGateView> kWeaponGateViewComponentType{"WeaponGateView"};

}  // namespace Brisa::Runner
