/*
 * Gives closable views their close button handling and scale tweens. Showing the button registers
 * a listener through _closeButtonLink, and a click travels through CloseButtonClicked to the
 * derived CloseThroughManager.
 */
#include "navigation/ClosableView.h"

#include <utility>

#include "platform/core/FieldVisitor.h"
#include "platform/tween/Tween.h"

namespace TillerNavigation {

using Platform::Tween;
using Platform::Vector3;

void ClosableView::CloseButtonClicked() {
    if (CloseButtonLink::IsShown(CloseButton.Get()))
        CloseThroughManager();
}

void ClosableView::SetCloseButtonVisibility(bool willBeOpened) {
    // The lambda calls the virtual CloseButtonClicked, so an override in a derived view receives
    // the click.
    _closeButtonLink.SetVisible(CloseButton.Get(), _closeButtonElements, willBeOpened,
                                [this] { CloseButtonClicked(); });
}

void ClosableView::ScaleIn(std::function<void()> onComplete) {
    Platform::Transform& view = GetTransform();
    Tween::Kill(view);
    // Set after the kill, so the tween starts from 0.3. ScaleOut sets no start scale: closing
    // halfway through an opening shrinks from the size reached.
    view.SetLocalScale(Vector3(OpeningStartScale));
    Tween::Scale(view, 1.0f, OpeningDuration)
        .SetEase(Platform::Ease::OutBack)
        .SetUpdate(true)
        .OnComplete(std::move(onComplete));
}

void ClosableView::ScaleOut(std::function<void()> onComplete) {
    Platform::Transform& view = GetTransform();
    Tween::Kill(view);
    Tween::Scale(view, ClosingEndScale, ClosingDuration)
        .SetEase(Platform::Ease::InBack)
        .SetUpdate(true)
        .OnComplete(std::move(onComplete));
}

void ClosableView::OnDestroy() {
    // The listener captures this and must not outlive the view, so a derived OnDestroy has to call
    // this one.
    _closeButtonLink.Detach(CloseButton.Get());
}

void ClosableView::Reflect(Platform::FieldVisitor& visitor) {
    ContentBase::Reflect(visitor);
    Platform::Field(visitor, "CloseButton", CloseButton);
    Platform::Field(visitor, "_closeButtonElements", _closeButtonElements);
}

}  // namespace TillerNavigation
