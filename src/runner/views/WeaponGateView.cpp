/*
 * Shows a weapon gate as a model number, an icon and an experience bar. The overrides extend the
 * base view's drawing and event steps, and UpdateVisuals is the path by which an experience change
 * redraws all three.
 */
#include "runner/views/WeaponGateView.h"

#include <utility>

#include "assembly/ItemHolders.h"
#include "platform/core/FieldVisitor.h"
#include "platform/math/TextFormat.h"
#include "runner/model/Constants.h"

namespace Brisa::Runner {

WeaponGate* WeaponGateView::GetWeaponGate() const {
    return dynamic_cast<WeaponGate*>(_gateController.Get());
}

int WeaponGateView::GetOfferedModel() const {
    // The cast comes before the integer division: with 4 levels per model, an effect of 7.9 gives
    // 7 / 4 + 1 = 2.
    return static_cast<int>(GetEffectCoef()) / Constants::WeaponLevelPerModel + 1;
}

void WeaponGateView::RegisterEvents() {
    GateView::RegisterEvents();
    WeaponGate* gate = GetWeaponGate();
    // Token 0 means not subscribed, so a repeated call adds no second handler.
    if (gate && _experienceToken == 0)
        _experienceToken = gate->ExperienceChanged.Add([this] { UpdateVisuals(); });
}

void WeaponGateView::UnregisterEvents() {
    GateView::UnregisterEvents();
    if (WeaponGate* gate = GetWeaponGate())
        gate->ExperienceChanged.Remove(std::exchange(_experienceToken, 0));
}

void WeaponGateView::UpdateVisuals() {
    GateView::UpdateVisuals();
    DrawWeaponIcon();
    DrawExperience();
}

void WeaponGateView::UpdateEffectCoefText() {
    GateView::UpdateEffectCoefText();
    if (_nextLevelText)
        _nextLevelText->SetText(Platform::TextFormat::General(GetOfferedModel() + 1));
}

std::string WeaponGateView::GetEffectText() const {
    return Platform::TextFormat::General(GetOfferedModel());
}

void WeaponGateView::DrawWeaponIcon() {
    if (!_weaponImage)
        return;
    const std::string icon =
        Game::ItemHolders::Instance()->WeaponHolder().GetIconOfLevel(GetOfferedModel());
    _weaponImage->GetMaterial().SetMainTexture(icon);
}

void WeaponGateView::DrawExperience() {
    WeaponGate* gate = GetWeaponGate();
    // Stored before the bar is checked, so GetExperienceFill answers even without one.
    _experienceFill = gate ? gate->GetExperiencePercentage() : 0.0f;
    if (!_experienceFiller)
        return;
    Platform::Vector3 scale = _experienceFiller->LocalScale();
    scale.x = _experienceFill;
    _experienceFiller->SetLocalScale(scale);
}

void WeaponGateView::Reflect(Platform::FieldVisitor& visitor) {
    GateView::Reflect(visitor);
    Platform::Field(visitor, "_weaponImage", _weaponImage);
    Platform::Field(visitor, "_experienceFiller", _experienceFiller);
    Platform::Field(visitor, "_nextLevelText", _nextLevelText);
}

}  // namespace Brisa::Runner
