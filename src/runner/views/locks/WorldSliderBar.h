#pragma once
// WorldSliderBar: shows a slider's value in the 3D scene as a bar of primitive boxes.
//
// UI sliders are drawn only on the screen canvas; a bar that hangs over an object on the
// track (a gate lock's health) keeps its value in a Slider on a plain object and lets
// this component draw it: `_fillPivot` — a transform at the bar's left end whose child
// box spans the full bar — takes the slider's normalised value as its local x scale, so
// the fill shrinks toward the left end. It follows every change of the value while
// enabled and redraws when enabled.
//
// Configuration errors (an error line when enabled, nothing drawn): no `_slider` or no
// `_fillPivot`.
//
// Editor fields: "_slider", "_fillPivot".

#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"  // Slider.h uses it complete
#include "platform/ui/Slider.h"
#include "platform/ui/UiEvent.h"

namespace Brisa::Runner {

class WorldSliderBar : public Platform::Behaviour {
public:
    void Redraw();

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    Platform::Ref<Platform::Slider> _slider;
    Platform::Ref<Platform::Transform> _fillPivot;
    Platform::ListenerId _listener = 0;
};

inline const Platform::ComponentType<WorldSliderBar> kWorldSliderBarComponentType{"WorldSliderBar"};

}  // namespace Brisa::Runner
