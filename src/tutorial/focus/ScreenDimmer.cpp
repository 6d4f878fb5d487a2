/*
 * Shows, hides and fades one image per listener in answer to events on its class's lists. Listen
 * subscribes three handlers, which pass their arguments to Enable, Disable and HideNow, and Reset
 * drops them. Each of those three kills the image's tweens before it sets or fades the alpha, so a
 * new request replaces a running fade.
 */
#include "tutorial/focus/ScreenDimmer.h"

#include <utility>

#include "platform/tween/Tween.h"

namespace Brisa::Tutorial::ScreenDimmer {
namespace {

void SetAlpha(Platform::Image& image, float alpha) {
    Platform::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

// The image is made the tween's target so that Tween::Kill(image) finds this fade, and
// SetUpdate(true) keeps it running while game time is stopped.
Platform::TweenHandle FadeTo(Platform::Image& image, float alpha) {
    Platform::Image* target = &image;
    return Platform::Tween::ToAlpha(
               [target] { return target->GetColor(); },
               [target](const Platform::Color& color) { target->SetColor(color); }, alpha,
               FadeSeconds)
        .SetTarget(image)
        .SetUpdate(true);
}

void Enable(Platform::Image& image, float alpha, bool play, std::function<void()> onComplete) {
    image.SetEnabled(true);
    // A fade-out still running would otherwise switch the image off again when it ends.
    Platform::Tween::Kill(image);
    if (!play) {
        SetAlpha(image, alpha);
        return;
    }
    FadeTo(image, alpha).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
    });
}

void Disable(Platform::Image& image, bool play, std::function<void()> onComplete) {
    Platform::Tween::Kill(image);
    if (!play) {
        SetAlpha(image, 0.0f);
        image.SetEnabled(false);
        return;
    }
    Platform::Image* target = &image;
    // The image stays enabled, and so keeps taking touches, until the fade has ended.
    FadeTo(image, 0.0f).OnComplete([target, onComplete = std::move(onComplete)] {
        target->SetEnabled(false);
        if (onComplete)
            onComplete();
    });
}

void HideNow(Platform::Image& image) {
    Platform::Tween::Kill(image);
    image.SetEnabled(false);
    SetAlpha(image, 0.0f);
}

}  // namespace

// The handlers capture this listener's address, so it must stay where it is while subscribed.
void Listener::Listen(Lists& lists, Platform::Image* image, std::function<void()> onDispose) {
    _image = image;
    _onDispose = std::move(onDispose);
    _enable = TillerUtils::Subscription::To(
        lists.enable, [this](float alpha, bool play, std::function<void()> onComplete) {
            if (_image)
                Enable(*_image, alpha, play, std::move(onComplete));
        });
    _disable = TillerUtils::Subscription::To(lists.disable,
                                             [this](bool play, std::function<void()> onComplete) {
                                                 if (_image)
                                                     Disable(*_image, play, std::move(onComplete));
                                             });
    _dispose = TillerUtils::Subscription::To(lists.dispose, [this] {
        if (_image)
            HideNow(*_image);
        // Runs even when the image is gone, so the owner can still restore its own state.
        if (_onDispose)
            _onDispose();
    });
}

void Listener::Reset() {
    _enable.Reset();
    _disable.Reset();
    _dispose.Reset();
}

}  // namespace Brisa::Tutorial::ScreenDimmer
