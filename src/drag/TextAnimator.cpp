/*
 * Pops a label up, holds it and shrinks it away through a chain of tween callbacks. ShowAndClose
 * starts the pop and returns at once; the end of the pop schedules the hold, the end of the hold
 * starts the shrink, and the end of the shrink hides the object.
 */
#include "drag/TextAnimator.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace Brisa::Game {
namespace {

constexpr float kHiddenScale = 0.1f;

}  // namespace

TextAnimator::TextAnimator(Platform::Ref<Platform::Text> textToAnimate, float popTime,
                           float showTime, float closeTime)
    : _textToAnimate(std::move(textToAnimate)),
      _popTime(popTime),
      _showTime(showTime),
      _closeTime(closeTime) {}

void TextAnimator::ShowAndClose() {
    Platform::Text* label = _textToAnimate.Get();
    if (!label)
        return;
    Platform::Transform& scaled = label->GetTransform();
    Platform::Tween::Kill(scaled);
    scaled.SetLocalScale(Platform::Vector3(kHiddenScale));
    label->GetGameObject().SetActive(true);
    Platform::Ref<Platform::Text> text = _textToAnimate;
    const float showTime = _showTime;
    const float closeTime = _closeTime;
    // The callbacks capture copies of the label reference and the times instead of this, so the
    // chain does not need the animator to stay alive. Each tests the label again because it may be
    // destroyed while a stage runs.
    auto close = [text, closeTime] {
        if (!text)
            return;
        Platform::Tween::Scale(text->GetTransform(), kHiddenScale, closeTime)
            .SetEase(Platform::Ease::OutQuad)
            .OnComplete([text] {
                if (text)
                    text->GetGameObject().SetActive(false);
            });
    };
    Platform::Tween::Scale(scaled, 1.0f, _popTime)
        .SetEase(Platform::Ease::OutQuad)
        .OnComplete([text, showTime, close] {
            // The delay is tied to the label's transform so that the Kill in a new ShowAndClose
            // finds it too. Otherwise an old delay would close a label that has just popped up
            // again.
            if (text)
                Platform::Tween::DelayedCall(showTime, close, true).SetTarget(text->GetTransform());
        });
}

}  // namespace Brisa::Game
