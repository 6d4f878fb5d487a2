/*
 * Animates a car gate's rollers and keeps its icon in step with the gate's car level. Start or a
 * later OnEnable leads to Show, which starts the spin, draws once and then subscribes; OnDisable
 * undoes the spin and the subscriptions. Between those points the gate's events drive the redraw
 * and the hiding.
 */
#include "runner/views/CarGateView.h"

#include "assembly/ItemHolders.h"
#include "platform/core/FieldVisitor.h"
#include "platform/tween/Tween.h"

namespace Brisa::Runner {

using Platform::Tween;

void CarGateView::Start() {
    Show();
}

void CarGateView::OnEnable() {
    // The first enable is left to Start; without this test Show could run twice and start two sets
    // of endless tweens.
    if (HasStarted())
        Show();
}

void CarGateView::Show() {
    StartShredderSpin();
    UpdateVisuals();
    if (CarGate* gate = _carGate.Get()) {
        // Both handlers capture this, so the subscriptions are kept in members and reset in
        // OnDisable.
        _levelChanged = TillerUtils::Subscription::To(*gate, gate->CarLevelChanged,
                                                      [this] { UpdateVisuals(); });
        _triggered =
            TillerUtils::Subscription::To(*gate, gate->Triggered, [this] { OnGateTriggered(); });
    }
}

void CarGateView::OnDisable() {
    _levelChanged.Reset();
    _triggered.Reset();
    StopShredderSpin();
}

void CarGateView::StartShredderSpin() {
    // The first upper roller supplies the y and z angles for all rollers, so without it the lower
    // one does not spin either.
    if (_shredderUpper.empty() || !_shredderUpper.front())
        return;
    const Platform::Vector3 angles = _shredderUpper.front()->EulerAngles();
    auto spin = [&angles](Platform::Transform& shredder, float turn) {
        // From x = 0 a full turn ends in the orientation it began with, so the restart shows no
        // jump. FastBeyond360 is needed because -360 and 0 are the same orientation and a
        // shortest-path rotation would not move.
        Tween::Rotate(shredder, Platform::Vector3(turn, angles.y, angles.z), 1.0f,
                      Platform::RotateMode::FastBeyond360)
            .SetEase(Platform::Ease::Linear)
            .SetLoops(-1, Platform::LoopType::Restart);
    };
    for (const auto& shredder : _shredderUpper) {
        if (shredder)
            spin(*shredder, -360.0f);
    }
    if (_shredderLower)
        spin(*_shredderLower, 360.0f);
}

// The spin loops endlessly and no handle is kept, so the tweens are ended through their target
// transforms.
void CarGateView::StopShredderSpin() {
    for (const auto& shredder : _shredderUpper) {
        if (shredder)
            Tween::Kill(*shredder);
    }
    if (_shredderLower)
        Tween::Kill(*_shredderLower);
}

void CarGateView::UpdateVisuals() {
    if (!_carIcon || !_carGate)
        return;
    const std::string icon =
        Game::ItemHolders::Instance()->CarHolder().GetIconOfLevel(_carGate->GetCarLevel());
    _carIcon->GetMaterial().SetMainTexture(icon);
    // Shows the icon again if an earlier trigger hid it, for instance when the view is re-enabled.
    _carIcon->SetEnabled(true);
}

void CarGateView::OnGateTriggered() {
    if (_gateColor)
        _gateColor->SetActive(false);
    if (_carIcon)
        _carIcon->SetEnabled(false);
}

void CarGateView::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_carGate", _carGate);
    Platform::Field(visitor, "_gateColor", _gateColor);
    Platform::Field(visitor, "_carIcon", _carIcon);
    Platform::Field(visitor, "_shredderUpper", _shredderUpper);
    Platform::Field(visitor, "_shredderLower", _shredderLower);
}

}  // namespace Brisa::Runner
