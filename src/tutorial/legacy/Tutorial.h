#pragma once
// The older tutorial kit's hand animations: scene objects of their own, one per gesture,
// played by the legacy TutorialController until the player performs the gesture.
//
//   Tutorial          Animate(text, speedMultiplier): IsClicked false, the object shown,
//                     the multiplier kept, the label given the text when there is one.
//                     OnFinish(onComplete): IsClicked true, the object hidden, the hand
//                     image's tweens completed and killed, then onComplete.
//   OldDragTutorial   the hand moves along `_pathTransforms` in 1 s (linear), starting over
//                     at the first point without end, until a drag begins.
//   OldHoldTutorial   loops (s = the speed multiplier): the hand shrinks to 0.9 of its scale
//                     in 0.9 / s s, the touch mark grows to 1.5 in 0.9 / s s, then both
//                     return in 0.6 / s s (all linear), until the first press anywhere,
//                     after which the hand gets its scale back.
// A gesture is listened for only when the scene has an input controller. The animations
// follow game time, like the rest of the older kit.
//
// Editor fields: Tutorial "HandImage", "Text"; OldDragTutorial "_pathTransforms";
// OldHoldTutorial "holdPoint", "_initialScale".

#include <functional>
#include <string>
#include <vector>

#include "framework/utils/Subscription.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Brisa::Game::Legacy {

class Tutorial : public Platform::Behaviour {
public:
    Platform::Ref<Platform::RectTransform> HandImage;
    Platform::Ref<Platform::Text> Text;
    float SpeedMultiplier = 1.0f;
    // False while the tutorial runs, true once it has finished.
    bool IsClicked = false;

    virtual void Animate(const std::string& text, float speedMultiplier);
    virtual void OnFinish(std::function<void()> onComplete);

    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    static bool HasInputController();
};

class OldDragTutorial : public Tutorial {
public:
    static constexpr float LoopSeconds = 1.0f;

    void Animate(const std::string& text, float speedMultiplier) override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    std::vector<Platform::Ref<Platform::Transform>> _pathTransforms;
    TillerUtils::Subscription _dragBegin;
};

inline const Platform::ComponentType<OldDragTutorial> kOldDragTutorialComponentType{
    "OldDragTutorial"};

class OldHoldTutorial : public Tutorial {
public:
    static constexpr float PressedShare = 0.9f;
    static constexpr float MarkShare = 1.5f;
    static constexpr float PressSeconds = 0.9f;
    static constexpr float ReturnSeconds = 0.6f;

    void Animate(const std::string& text, float speedMultiplier) override;
    void Reflect(Platform::FieldVisitor& visitor) override;

    Platform::RectTransform* HoldPoint() const { return holdPoint.Get(); }
    void SetHoldPoint(Platform::RectTransform* point) { holdPoint = point; }

private:
    Platform::Ref<Platform::RectTransform> holdPoint;
    Platform::Vector3 _initialScale{1.0f};
    TillerUtils::Subscription _pointerDown;
};

inline const Platform::ComponentType<OldHoldTutorial> kOldHoldTutorialComponentType{
    "OldHoldTutorial"};

}  // namespace Brisa::Game::Legacy
