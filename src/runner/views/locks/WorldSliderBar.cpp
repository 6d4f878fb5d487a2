/*
 * Mirrors a slider's normalised value into the local x scale of a pivot transform, through a
 * change listener registered on enable and removed on disable.
 */
#include "runner/views/locks/WorldSliderBar.h"

#include <utility>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Brisa::Runner {

void WorldSliderBar::OnEnable() {
    if (!_slider || !_fillPivot) {
        Platform::Debug::LogError("WorldSliderBar: " + name() +
                                  (_slider ? " has no _fillPivot" : " has no _slider"));
        return;
    }
    // A non-zero id means a listener is registered, so a repeated enable adds no second one.
    if (_listener == 0)
        _listener = _slider->OnValueChanged().AddListener([this](float) { Redraw(); });
    Redraw();
}

void WorldSliderBar::OnDisable() {
    // The id goes back to 0, otherwise the next enable would skip registration.
    if (_slider)
        _slider->OnValueChanged().RemoveListener(std::exchange(_listener, 0));
}

void WorldSliderBar::Redraw() {
    if (!_slider || !_fillPivot)
        return;
    // The y and z scales are read back and kept.
    Platform::Vector3 scale = _fillPivot->LocalScale();
    scale.x = _slider->NormalizedValue();
    _fillPivot->SetLocalScale(scale);
}

void WorldSliderBar::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_slider", _slider);
    Platform::Field(visitor, "_fillPivot", _fillPivot);
}

}  // namespace Brisa::Runner
