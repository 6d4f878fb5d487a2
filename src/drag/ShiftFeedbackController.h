#pragma once
// ShiftFeedbackController: names each shift in a pop-up text. From its first frame (until
// it is destroyed) it listens to the gauge's ShiftedGear and shows, through a TextAnimator
// (pop 0.2 s, show 0.3 s, close 0.1 s):
//   Early "Too Early!" (_notInTimeColor)   Bad "Bad Shift!" (_badColor)
//   Perfect "Perfect Shift!" (_perfectColor)   Late "Too Late!" (_notInTimeColor)
//   anything else "Not a Shift!" in opaque black.
//
// Editor fields: "_shiftController", "_shiftFeedbackText" (Text), "_perfectColor",
// "_badColor", "_notInTimeColor".

#include "drag/ShiftController.h"
#include "drag/ShiftType.h"
#include "drag/TextAnimator.h"
#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace Brisa::Game {

class ShiftFeedbackController : public Platform::Behaviour {
public:
    static constexpr float PopTime = 0.2f;
    static constexpr float ShowTime = 0.3f;
    static constexpr float CloseTime = 0.1f;

    void Start() override;
    void OnDestroy() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void OnShiftedGear(ShiftType type);

    Platform::Ref<ShiftController> _shiftController;
    Platform::Ref<Platform::Text> _shiftFeedbackText;
    Platform::Color _perfectColor{0.12f, 0.53f, 0.9f, 1.0f};
    Platform::Color _badColor{0.98f, 0.55f, 0.0f, 1.0f};
    Platform::Color _notInTimeColor{0.56f, 0.64f, 0.68f, 1.0f};
    TextAnimator _textAnimator;
    TillerUtils::EventToken _shiftedToken = 0;
};

inline const Platform::ComponentType<ShiftFeedbackController> kShiftFeedbackControllerComponentType{
    "ShiftFeedbackController"};

}  // namespace Brisa::Game
