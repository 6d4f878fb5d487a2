/*
 * Draws a gate's effect as signed text, panel and frame materials and a frame shape, and refreshes
 * them when the gate is hit or its lock changes. Enabling registers three handlers on the gate
 * controller and disabling removes them. Text and colours are derived from the controller's
 * current effect amount at each refresh, while the lock state is remembered from the last event.
 */
#include "runner/views/GateView.h"

#include <utility>

#include "flow/pool/VFXSpawner.h"
#include "platform/core/FieldVisitor.h"
#include "platform/math/TextFormat.h"

namespace Brisa::Runner {

void GateMaterials::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "goodColor", goodColor);
    Platform::Field(visitor, "badColor", badColor);
    Platform::Field(visitor, "inactiveColor", inactiveColor);
}

void GateFrameMaterials::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "goodColor", goodColor);
    Platform::Field(visitor, "badColor", badColor);
}

// Negative numbers already carry their sign, so only positive ones get a prefix: 4 gives "+4", -1
// stays "-1", and zero has no plus.
std::string GateView::HandleSign(float value) {
    const std::string text = Platform::TextFormat::General(value);
    return value > 0 ? "+" + text : text;
}

// ---- lifecycle

void GateView::OnEnable() {
    RegisterEvents();
}

void GateView::OnDisable() {
    UnregisterEvents();
}

// Replaces the base Start, so the text drawing is repeated here before the colours are added.
void GateView::Start() {
    UpdateVisuals();
    UpdateColors();
}

void GateView::RegisterEvents() {
    // A nonzero _triggeredToken means the handlers are already registered; adding them again would
    // make each hit react twice.
    if (!_gateController || _triggeredToken != 0)
        return;
    BaseGateBehavior& gate = *_gateController;
    _lockToken = gate.GateLockStateChanged.Add([this](bool b) { OnGateLockedStateChanged(b); });
    _tookDamageToken = gate.TookDamage.Add([this](float d) { OnTookDamage(d); });
    _triggeredToken = gate.GateTriggered.Add([this] { OnEnteredGateTrigger(); });
}

void GateView::UnregisterEvents() {
    if (!_gateController)
        return;
    // Exchanging each token for 0 also clears the mark that RegisterEvents tests, so the next
    // enable can register again.
    _gateController->GateLockStateChanged.Remove(std::exchange(_lockToken, 0));
    _gateController->TookDamage.Remove(std::exchange(_tookDamageToken, 0));
    _gateController->GateTriggered.Remove(std::exchange(_triggeredToken, 0));
}

// ---- drawing

void GateView::UpdateVisuals() {
    UpdateEffectCoefText();
}

void GateView::UpdateEffectCoefText() {
    SetEffectCoefText(GetEffectText());
}

std::string GateView::GetEffectText() const {
    return HandleSign(GetEffectCoef());
}

void GateView::SetEffectCoefText(const std::string& text) {
    if (_effectCoefText)
        _effectCoefText->SetText(text);
}

std::string GateView::GetShownText() const {
    return _effectCoefText ? _effectCoefText->text() : std::string();
}

float GateView::GetEffectCoef() const {
    // Without a controller the effect counts as 0, which the colour tests below treat as good.
    return _gateController ? _gateController->GetEffectAmount() : 0.0f;
}

void GateView::UpdateColors() {
    SetMiddleMaterial(GetMiddleStatusMaterial());
    SetFrameMaterial(GetFrameStatusMaterial());
    ShowFrameShape(GetEffectCoef() >= 0);
}

// Both shapes are set on each call, so when both are linked exactly one of them is active.
void GateView::ShowFrameShape(bool good) {
    if (_goodFrameShape)
        _goodFrameShape->SetActive(good);
    if (_badFrameShape)
        _badFrameShape->SetActive(!good);
}

// The lock takes precedence over the sign here but not in the frame: a locked gate with effect -3
// has an inactive-coloured panel and a bad-coloured frame.
Platform::Material* GateView::GetMiddleStatusMaterial() const {
    if (_isGateLocked)
        return _gateColors.inactiveColor.Get();
    return GetEffectCoef() >= 0 ? _gateColors.goodColor.Get() : _gateColors.badColor.Get();
}

void GateView::SetMiddleMaterial(Platform::Material* material) {
    if (_gateColorMeshRenderer)
        _gateColorMeshRenderer->SetSharedMaterial(material);
}

Platform::Material* GateView::GetFrameStatusMaterial() const {
    return GetEffectCoef() >= 0 ? _gateFrameMaterials.goodColor.Get()
                                : _gateFrameMaterials.badColor.Get();
}

void GateView::SetFrameMaterial(Platform::Material* material) {
    // One material is shared by all frame renderers, and unlinked list entries are skipped.
    for (const auto& renderer : _gateFrameRenderers) {
        if (renderer)
            renderer->SetSharedMaterial(material);
    }
}

// ---- reactions

void GateView::OnGateLockedStateChanged(bool isLocked) {
    // Stored before the refresh, because GetMiddleStatusMaterial reads it.
    _isGateLocked = isLocked;
    UpdateColors();
}

// Replaces the base reaction without calling it, so the redraw, number and sound steps are
// repeated here around the extra hit effect.
void GateView::OnTookDamage(float damageToPresent) {
    UpdateVisuals();
    if (_throwsDamageNumbers)
        SpawnDamageNumberVFX(damageToPresent);
    SpawnTakeHitVFX();
    PlayHitSound();
    // The colours depend on the sign of the effect, so they are refreshed in case the amount
    // crossed zero: going from -1 to 0 already switches from bad to good.
    UpdateColors();
}

void GateView::SpawnTakeHitVFX() {
    // Falls back to the view's own transform when no hit position is linked; the zero vector adds
    // no offset.
    Platform::Transform& parent = _gateHitVFXPos ? *_gateHitVFXPos : GetTransform();
    Game::VFXSpawner::SpawnVFX(HitEffectTag, parent, Platform::Vector3(0, 0, 0), HitEffectDuration);
}

// Switches off whole objects, not just the renderer, so the controller and the panel both go
// inactive after the gate is entered.
void GateView::OnEnteredGateTrigger() {
    if (_gateController)
        _gateController->GetGameObject().SetActive(false);
    if (_gateColorMeshRenderer)
        _gateColorMeshRenderer->GetGameObject().SetActive(false);
}

void GateView::Reflect(Platform::FieldVisitor& visitor) {
    // Visits the base fields too; without this call the hit template, number switch and sound
    // would not be loaded for gates.
    DamageableViewBase::Reflect(visitor);
    Platform::Field(visitor, "_gateController", _gateController);
    Platform::Field(visitor, "_gateHitVFXPos", _gateHitVFXPos);
    Platform::Field(visitor, "_effectCoefText", _effectCoefText);
    Platform::Field(visitor, "_gateColorMeshRenderer", _gateColorMeshRenderer);
    Platform::Field(visitor, "_gateFrameRenderers", _gateFrameRenderers);
    Platform::Field(visitor, "_gateColors", _gateColors);
    Platform::Field(visitor, "_gateFrameMaterials", _gateFrameMaterials);
    Platform::Field(visitor, "_goodFrameShape", _goodFrameShape);
    Platform::Field(visitor, "_badFrameShape", _badFrameShape);
}

}  // namespace Brisa::Runner
