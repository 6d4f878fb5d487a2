/*
 * Keeps a health label in step with an enemy vehicle and hands its hits to the overridable
 * OnTookDamage. The label is redrawn from the vehicle's current health, not by subtracting the
 * event's amount, so a missed event cannot make it drift.
 */
#include "runner/views/enemies/EnemyView.h"

#include <utility>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/math/TextFormat.h"

namespace Brisa::Runner {

void EnemyView::Awake() {
    if (!_targetVehicle)
        Platform::Debug::LogError("EnemyView: " + name() + " has no _targetVehicle");
    if (!_healthText)
        Platform::Debug::LogError("EnemyView: " + name() + " has no _healthText");
}

void EnemyView::RegisterEvents() {
    // A nonzero _tookDamageToken means both handlers are in place, so a repeated call adds no
    // duplicates.
    if (!_targetVehicle || _tookDamageToken != 0)
        return;
    _initializedToken = _targetVehicle->Initialized.Add([this] { UpdateHealthText(); });
    _tookDamageToken = _targetVehicle->TookDamage.Add([this](float d) { OnTookDamage(d); });
}

void EnemyView::UnregisterEvents() {
    if (!_targetVehicle)
        return;
    // Swapping the tokens for 0 reopens the guard in RegisterEvents; otherwise the view would stay
    // deaf after being enabled again.
    _targetVehicle->Initialized.Remove(std::exchange(_initializedToken, 0));
    _targetVehicle->TookDamage.Remove(std::exchange(_tookDamageToken, 0));
}

void EnemyView::UpdateHealthText() {
    if (_healthText && _targetVehicle)
        _healthText->SetText(Platform::TextFormat::General(_targetVehicle->GetCurrentHealth()));
}

std::string EnemyView::GetShownHealth() const {
    return _healthText ? _healthText->text() : std::string();
}

void EnemyView::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_targetVehicle", _targetVehicle);
    Platform::Field(visitor, "_takeHitVFX", _takeHitVFX);
    // The data key differs from the member it fills, so renaming one must not change the other.
    Platform::Field(visitor, "_damageTextSpawnPos", _vfxSpawnPos);
    Platform::Field(visitor, "_healthText", _healthText);
    Platform::Field(visitor, "_hitSound", _hitSound);
}

}  // namespace Brisa::Runner
