/*
 * Fades a cover image in and out around screen changes by tweening its alpha. The three
 * transitions share one pattern: finish what is still running, wrap the callback, then start a
 * fade whose completion runs it. Without an image, the callback runs immediately, so callers are
 * never left waiting.
 */
#include "navigation/CrossfadeBehaviour.h"

#include <memory>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace TillerNavigation {

using Platform::Image;
using Platform::Tween;
using Platform::TweenHandle;

namespace {
// A completed fade may start the next one (FullTransition), which is completed in turn.
constexpr int kMaxChainedFades = 4;

// Callbacks are kept behind a shared pointer so tween callbacks capture a small handle.
using SharedCallback = std::shared_ptr<CrossfadeBehaviour::Callback>;

SharedCallback Share(CrossfadeBehaviour::Callback callback) {
    return std::make_shared<CrossfadeBehaviour::Callback>(std::move(callback));
}

void Run(const SharedCallback& callback) {
    if (callback && *callback)
        (*callback)();
}
}  // namespace

void CrossfadeBehaviour::Awake() {
    if (_instance && _instance.Get() != this) {
        Platform::Destroy(GetGameObject());
        return;
    }
    _instance = this;
    GetGameObject().SetActive(true);
}

Image* CrossfadeBehaviour::Cover() {
    if (!_image) {
        _image = GetComponent<Image>();
        if (!_image)
            return nullptr;
        // Recorded before any fade alters the image. The closed colour keeps the same red, green
        // and blue with alpha 0, so fades change opacity only.
        _openColor = _image->GetColor();
        _closeColor = _openColor;
        _closeColor.a = 0;
    }
    return _image.Get();
}

void CrossfadeBehaviour::CompleteRunningTransition() {
    Image* cover = Cover();
    // Completing a fade can start another. If FullTransition is still covering, the first pass
    // runs its callback and starts the clearing fade, the second completes that, and the third
    // finds nothing and stops.
    for (int i = 0; cover && i < kMaxChainedFades && Tween::Kill(*cover, true) > 0; ++i) {
    }
}

TweenHandle CrossfadeBehaviour::FadeTo(Image& cover, float alpha, float duration) {
    Image* target = &cover;
    cover.SetRaycastTarget(true);
    // SetTarget ties the tween to the cover, which is how Tween::Kill finds it later.
    return Tween::ToAlpha([target] { return target->GetColor(); },
                          [target](Platform::Color color) { target->SetColor(color); }, alpha,
                          duration)
        .SetTarget(cover)
        .SetUpdate(true);
}

void CrossfadeBehaviour::BeginTransition(Callback transitionActiveCallback) {
    CompleteRunningTransition();
    SharedCallback callback = Share(std::move(transitionActiveCallback));
    Image* cover = Cover();
    if (!cover) {
        Run(callback);
        return;
    }
    // Set after the running transition is completed, since that completion leaves its own final
    // colour on the image.
    cover->SetColor(_closeColor);
    GetGameObject().SetActive(true);
    FadeTo(*cover, 1, CrossfadeOut).OnComplete([callback] { Run(callback); });
}

void CrossfadeBehaviour::EndTransition(Callback transitionCompleteCallback) {
    CompleteRunningTransition();
    SharedCallback callback = Share(std::move(transitionCompleteCallback));
    Image* cover = Cover();
    if (!cover) {
        Run(callback);
        return;
    }
    FadeTo(*cover, 0, CrossfadeIn).SetEase(Platform::Ease::InOutExpo).OnComplete([cover, callback] {
        // Touches are released before the callback runs.
        cover->SetRaycastTarget(false);
        Run(callback);
    });
}

void CrossfadeBehaviour::FullTransition(Callback transitionCompleteCallback) {
    CompleteRunningTransition();
    SharedCallback callback = Share(std::move(transitionCompleteCallback));
    Image* cover = Cover();
    if (!cover) {
        Run(callback);
        return;
    }
    GetGameObject().SetActive(true);
    FadeTo(*cover, 1, CrossfadeOut).OnComplete([this, cover, callback] {
        // The callback runs while the screen is fully covered, before the clearing fade starts.
        Run(callback);
        FadeTo(*cover, 0, CrossfadeIn).OnComplete([cover] { cover->SetRaycastTarget(false); });
    });
}

void CrossfadeBehaviour::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "CrossfadeIn", CrossfadeIn);
    Platform::Field(visitor, "CrossfadeOut", CrossfadeOut);
}

}  // namespace TillerNavigation
