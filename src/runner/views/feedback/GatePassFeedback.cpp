/*
 * Announces a passed gate with a pop of text over the player's car and a matching sound. Awake
 * finds which kind of gate shares the object and subscribes OnPassed to it; OnPassed filters
 * repeats, then ShowPopup and the sound both take their tone from IsGoodPass. Text and tone are
 * computed from the gate at the moment of the pass, not stored beforehand.
 */
#include "runner/views/feedback/GatePassFeedback.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "runner/controllers/gates/WeaponGate.h"
#include "runner/model/Constants.h"
#include "runner/views/DamageNumberSpawner.h"
#include "runner/views/GateView.h"

namespace Brisa::Runner {

void GatePassFeedback::Awake() {
    _gate = GetComponent<BaseGateBehavior>();
    _carGate = GetComponent<CarGate>();
    // Just one of the two events is subscribed, which is why a single token is enough.
    if (_gate)
        _passedToken = _gate->GateTriggered.Add([this] { OnPassed(); });
    else if (_carGate)
        _passedToken = _carGate->Triggered.Add([this] { OnPassed(); });
}

void GatePassFeedback::OnDestroy() {
    if (_gate)
        _gate->GateTriggered.Remove(_passedToken);
    if (_carGate)
        _carGate->Triggered.Remove(_passedToken);
}

std::string GatePassFeedback::GetPassText() const {
    if (_carGate || !_gate)
        return _statLabel;
    float effect = _gate->GetEffectAmount();
    if (dynamic_cast<const WeaponGate*>(_gate.Get())) {
        // Levels are grouped into models counted from 1: an amount from 0 to just under
        // WeaponLevelPerModel gives "WEAPON 1", and twice WeaponLevelPerModel gives 2 + 1, "WEAPON
        // 3".
        int model = static_cast<int>(effect) / Constants::WeaponLevelPerModel + 1;
        return "WEAPON " + std::to_string(model);
    }
    return GateView::HandleSign(effect) + " " + _statLabel;
}

bool GatePassFeedback::IsGoodPass() const {
    if (_carGate || !_gate || dynamic_cast<const WeaponGate*>(_gate.Get()))
        return true;
    return _gate->GetEffectAmount() >= 0;
}

void GatePassFeedback::OnPassed() {
    // The text is compared as well as the active state, so a pop object that now shows something
    // else does not silence this pass. Without a template _lastPopup stays empty, and each pass
    // plays its sound.
    if (_lastPopup && _lastPopup->GetGameObject().ActiveSelf() && _lastPopup->GetLabel() &&
        _lastPopup->GetLabel()->text() == GetPassText())
        return;
    ShowPopup();
    (IsGoodPass() ? _goodSound : _badSound).Play();
}

void GatePassFeedback::ShowPopup() {
    Platform::GameObject* player = GetGameObject().GetScene().FindWithTag("Player");
    if (!_popup || !player)
        return;
    Platform::Transform& car = player->GetTransform();
    _lastPopup = DamageNumberSpawner::Instance()->SpawnText(
        *_popup, car.Position() + Platform::Vector3(0, _popupHeight, 0), GetPassText(),
        IsGoodPass() ? _goodColor : _badColor, &car);
}

void GatePassFeedback::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_popup", _popup);
    Platform::Field(visitor, "_statLabel", _statLabel);
    Platform::Field(visitor, "_popupHeight", _popupHeight);
    Platform::Field(visitor, "_goodColor", _goodColor);
    Platform::Field(visitor, "_badColor", _badColor);
    Platform::Field(visitor, "_goodSound", _goodSound);
    Platform::Field(visitor, "_badSound", _badSound);
}

}  // namespace Brisa::Runner
