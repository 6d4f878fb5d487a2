/*
 * Plays looping hand animations for a drag or a hold until input ends them. Each derived Animate
 * runs the base one first, which marks the tutorial as running and shows the object, then
 * subscribes to an input event and starts an endless tween. The event's handler unsubscribes and
 * calls OnFinish, which also ends the tween.
 */
#include "tutorial/legacy/Tutorial.h"

#include "flow/input/InputController.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace Brisa::Game::Legacy {

using Platform::Ease;
using Platform::Tween;

bool Tutorial::HasInputController() {
    return Platform::Engine::Instance().GetScene().FindObjectOfType<InputController>() != nullptr;
}

void Tutorial::Animate(const std::string& text, float speedMultiplier) {
    IsClicked = false;
    GetGameObject().SetActive(true);
    SpeedMultiplier = speedMultiplier;
    if (!text.empty() && Text)
        Text->SetText(text);
}

void Tutorial::OnFinish(std::function<void()> onComplete) {
    IsClicked = true;
    GetGameObject().SetActive(false);
    if (HandImage)
        Tween::Kill(*HandImage, true);
    // Run last, so the callback finds the tutorial already marked finished and hidden.
    if (onComplete)
        onComplete();
}

void Tutorial::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "HandImage", HandImage);
    Platform::Field(visitor, "Text", Text);
}

// ---- OldDragTutorial

void OldDragTutorial::Animate(const std::string& text, float) {
    // The caller's multiplier is not used: SpeedMultiplier becomes 1 and a lap takes LoopSeconds.
    Tutorial::Animate(text, 1.0f);
    std::vector<Platform::Vector3> points;
    for (const auto& point : _pathTransforms) {
        if (point)
            points.push_back(point->Position());
    }
    if (HandImage && !points.empty())
        HandImage->SetPosition(points.front());
    if (HasInputController())
        _dragBegin =
            TillerUtils::Subscription::To(InputController::DragBegin, [this](Platform::Vector3) {
                _dragBegin.Reset();
                OnFinish({});
            });
    if (HandImage && !points.empty())
        Tween::Path(*HandImage, points, LoopSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(-1, Platform::LoopType::Restart);
}

void OldDragTutorial::Reflect(Platform::FieldVisitor& visitor) {
    Tutorial::Reflect(visitor);
    Platform::Field(visitor, "_pathTransforms", _pathTransforms);
}

// ---- OldHoldTutorial

void OldHoldTutorial::Animate(const std::string& text, float speedMultiplier) {
    Tutorial::Animate(text, 1.0f);
    if (HandImage)
        HandImage->SetLocalScale(_initialScale);
    if (HasInputController())
        _pointerDown = TillerUtils::Subscription::To(InputController::PointerDown, [this] {
            _pointerDown.Reset();
            OnFinish({});
            // Set after OnFinish has killed the loop, because the loop writes this scale too.
            if (HandImage)
                HandImage->SetLocalScale(_initialScale);
        });
    // The multiplier divides the durations below, so at zero or less the hand stays still.
    if (!HandImage || !holdPoint || speedMultiplier <= 0.0f)
        return;
    const float s = speedMultiplier;
    Platform::SequenceHandle loop = Tween::Sequence();
    // Appended steps run in turn, while Join runs the mark's return beside the hand's. At s = 2
    // the hand's press takes 0.45 s, the mark's growth 0.45 s and the return 0.3 s, so a loop
    // lasts 1.2 s.
    loop.Append(Tween::Scale(*HandImage, _initialScale * PressedShare, PressSeconds / s)
                    .SetEase(Ease::Linear))
        .Append(Tween::Scale(*holdPoint, _initialScale * MarkShare, PressSeconds / s)
                    .SetEase(Ease::Linear))
        .Append(Tween::Scale(*HandImage, _initialScale, ReturnSeconds / s).SetEase(Ease::Linear))
        .Join(Tween::Scale(*holdPoint, _initialScale, ReturnSeconds / s).SetEase(Ease::Linear));
    // With the hand as target of the whole sequence, the kill in OnFinish stops the mark's scaling
    // as well.
    loop.SetTarget(*HandImage).SetLoops(-1, Platform::LoopType::Restart);
}

void OldHoldTutorial::Reflect(Platform::FieldVisitor& visitor) {
    Tutorial::Reflect(visitor);
    Platform::Field(visitor, "holdPoint", holdPoint);
    Platform::Field(visitor, "_initialScale", _initialScale);
}

}  // namespace Brisa::Game::Legacy
