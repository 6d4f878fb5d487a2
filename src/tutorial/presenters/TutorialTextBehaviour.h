#pragma once
// TutorialTextBehaviour: one text label of the tutorial kit, either one of the labels
// around the hand or the free-standing text of TutorialResources.
//
//   Text (set)          empty text hides the label (its `_content` object); any other text
//                       goes into the label and leaves the shown state as it is.
//   Show / Hide         activate or deactivate `_content` as a whole.
//   AnchoredYPosition   the label object's vertical anchored position.
//   PlayScaleAnimation  the label object scales to 0.9 and back every 0.3 s, for ever
//                       (unscaled time).
//   Dispose             empty text (hidden), tweens killed, the scale and anchored position
//                       captured when the component was created put back.
// Every frame the label is turned upright (its world rotation cleared), so it reads
// level whatever the hand's rotation.
//
// Editor fields: "_textField" (the Text), "_content" (the object shown and hidden).

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Brisa::Tutorial {

class TutorialTextBehaviour : public Platform::Behaviour {
public:
    static constexpr float PulseScale = 0.9f;
    static constexpr float PulseSeconds = 0.3f;

    std::string Text() const;
    void SetText(const std::string& text);
    float AnchoredYPosition() const;
    void SetAnchoredYPosition(float y);
    void Show();
    void Hide();
    bool IsShown() const;
    void PlayScaleAnimation();
    void Dispose();

    void Awake() override;
    void LateUpdate() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    Platform::Ref<Platform::Text> _textField;
    Platform::Ref<Platform::GameObject> _content;
    Platform::Vector3 _initialScale{1.0f};
    Platform::Vector2 _initialAnchoredPosition{0.0f};
    Platform::RectTransform* _rectTransform = nullptr;
};

inline const Platform::ComponentType<TutorialTextBehaviour> kTutorialTextBehaviourComponentType{
    "TutorialTextBehaviour"};

}  // namespace Brisa::Tutorial
