/*
 * Answers each judged shift with a sound, and a perfect one also with a haptic tick and a needle
 * flash. The handler runs synchronously inside the gauge's event, before the car changes gear.
 */
#include "drag/ShiftFeedbackEffects.h"

#include "drag/DragSound.h"
#include "platform/core/FieldVisitor.h"
#include "platform/haptics/Haptics.h"
#include "platform/tween/Tween.h"

namespace Brisa::Game {

// The needle's own colour is stored once, before any flash can alter it, and serves as the end
// colour of every flash.
void ShiftFeedbackEffects::Start() {
    if (_needleImage)
        _needleColor = _needleImage->GetColor();
    if (_shiftController)
        _shiftedToken =
            _shiftController->ShiftedGear.Add([this](ShiftType type) { OnShiftedGear(type); });
}

void ShiftFeedbackEffects::OnDestroy() {
    if (_shiftController)
        _shiftController->ShiftedGear.Remove(_shiftedToken);
    _shiftedToken = 0;
}

void ShiftFeedbackEffects::OnShiftedGear(ShiftType type) {
    PlayDragSound(ClipOf(type));
    if (type != ShiftType::Perfect)
        return;
    Platform::Haptics::Selection();
    FlashNeedle();
}

// Returns a reference to a member, so no string is copied. Late, like any unnamed value, leaves
// the switch and gets the late clip.
const std::string& ShiftFeedbackEffects::ClipOf(ShiftType type) const {
    switch (type) {
        case ShiftType::Perfect:
            return _perfectAudio;
        case ShiftType::Bad:
            return _badAudio;
        case ShiftType::Early:
            return _earlyAudio;
        case ShiftType::Late:
            break;
    }
    return _lateAudio;
}

void ShiftFeedbackEffects::FlashNeedle() {
    Platform::Image* needle = _needleImage.Get();
    if (!needle)
        return;
    // A flash still running would keep writing its own colours over the new one. Kill finds it by
    // the needle, which is why the tween below names the needle as its target.
    Platform::Tween::Kill(*needle);
    needle->SetColor(_flashColor);
    Platform::Tween::To([needle] { return needle->GetColor(); },
                        [needle](Platform::Color color) { needle->SetColor(color); }, _needleColor,
                        _flashTime)
        .SetTarget(*needle)
        .SetUpdate(true);
}

void ShiftFeedbackEffects::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_shiftController", _shiftController);
    Platform::Field(visitor, "_needleImage", _needleImage);
    Platform::Field(visitor, "_flashColor", _flashColor);
    Platform::Field(visitor, "_flashTime", _flashTime);
    Platform::Field(visitor, "_perfectAudio", _perfectAudio);
    Platform::Field(visitor, "_badAudio", _badAudio);
    Platform::Field(visitor, "_earlyAudio", _earlyAudio);
    Platform::Field(visitor, "_lateAudio", _lateAudio);
}

}  // namespace Brisa::Game
