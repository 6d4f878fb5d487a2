#pragma once
// ShiftFeedbackEffects: what a shift sounds and feels like, in the frame of the tap (the
// gauge raises ShiftedGear inside the tap's handling, and this component answers there):
//   Perfect  the click clip, a haptic tick (the haptics switch decides) and a flash of the
//            needle: its image jumps to _flashColor and returns to its own colour in
//            _flashTime of real time;
//   Bad, Early, Late  each its own plain clip.
// Clips are paths played through PlayDragSound (a missing clip stays silent). From its
// first frame until it is destroyed it listens to the gauge's ShiftedGear.
//
// Editor fields: "_shiftController", "_needleImage" (Image), "_flashColor", "_flashTime",
// "_perfectAudio", "_badAudio", "_earlyAudio", "_lateAudio".

#include <string>

#include "drag/ShiftController.h"
#include "drag/ShiftType.h"
#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Graphic.h"

namespace Brisa::Game {

class ShiftFeedbackEffects : public Platform::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void OnShiftedGear(ShiftType type);
    void FlashNeedle();
    const std::string& ClipOf(ShiftType type) const;

    Platform::Ref<ShiftController> _shiftController;
    Platform::Ref<Platform::Image> _needleImage;
    Platform::Color _flashColor{1.0f, 0.76f, 0.03f, 1.0f};
    float _flashTime = 0.25f;
    std::string _perfectAudio;
    std::string _badAudio;
    std::string _earlyAudio;
    std::string _lateAudio;
    Platform::Color _needleColor;
    TillerUtils::EventToken _shiftedToken = 0;
};

inline const Platform::ComponentType<ShiftFeedbackEffects> kShiftFeedbackEffectsComponentType{
    "ShiftFeedbackEffects"};

}  // namespace Brisa::Game
