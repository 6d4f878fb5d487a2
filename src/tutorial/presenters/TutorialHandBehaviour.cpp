/*
 * Plays the tutorial hand's gestures as tweens and puts the hand back in the pose read at startup.
 * Awake records scales, rotations and positions, so it has to run before a gesture that returns to
 * them. Each gesture first kills the tweens it replaces, then builds a new one whose completion
 * runs the caller's callback; if the nodes or images it needs are unset, the callback runs at
 * once, so a waiting tutorial step still moves on. Placement is separate: LateUpdate moves the
 * root, while gestures act on nodes below it. Popup events change only the canvas order.
 */
#include "tutorial/presenters/TutorialHandBehaviour.h"

#include <memory>
#include <utility>

#include "navigation/Nav.h"
#include "navigation/PopupManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace Brisa::Tutorial {
namespace {

using Platform::Ease;
using Platform::Image;
using Platform::Tween;
using Platform::TweenHandle;

void SetAlpha(Image& image, float alpha) {
    // The colour is read first so that the tint survives and only the opacity changes.
    Platform::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

// Every fade of the hand kit ignores the time scale.
TweenHandle FadeAlpha(Image& image, float alpha, float seconds) {
    // The two lambdas run long after this call returns, so they hold a pointer and the image must
    // outlive the fade. Naming the image as the tween's target is what lets Tween::Kill(image)
    // find the fade later.
    Image* target = &image;
    return Tween::ToAlpha([target] { return target->GetColor(); },
                          [target](const Platform::Color& color) { target->SetColor(color); },
                          alpha, seconds)
        .SetTarget(image)
        .SetUpdate(true);
}

// Callbacks are optional and default to empty, and calling an empty std::function throws, hence
// the check.
void Run(const std::function<void()>& callback) {
    if (callback)
        callback();
}

}  // namespace

// Activates the object before looking for the image, so it becomes active even when no hand image
// is set. An instant show writes the whole stored colour, while the fade changes only alpha and
// starts from whatever opacity the hand has now.
void TutorialHandBehaviour::Show(bool instant, Callback onShown) {
    if (!GetGameObject().ActiveSelf())
        GetGameObject().SetActive(true);
    Image* hand = _handImage.Get();
    if (!hand) {
        Run(onShown);
        return;
    }
    // A Hide still in progress would keep pulling alpha towards 0 and then report its own
    // completion, so it is stopped first.
    Tween::Kill(*hand);
    if (instant) {
        hand->SetColor(_initialHandColor);
        Run(onShown);
        return;
    }
    FadeAlpha(*hand, 1.0f, ShowSeconds).OnComplete([onShown = std::move(onShown)] {
        Run(onShown);
    });
}

// Changes opacity only: the object stays active, so it goes on following points and hearing popup
// events. The animated icon fade takes 0.4 s and the hand 0.6 s, so the icon is already gone when
// onHide runs. Without a hand image onHide runs at once, even if the icon is still fading.
void TutorialHandBehaviour::Hide(bool instant, Callback onHide) {
    HideTapIcon(instant);
    Image* hand = _handImage.Get();
    if (!hand) {
        Run(onHide);
        return;
    }
    Tween::Kill(*hand);
    if (instant) {
        SetAlpha(*hand, 0.0f);
        Run(onHide);
        return;
    }
    FadeAlpha(*hand, 0.0f, HideSeconds).OnComplete([onHide = std::move(onHide)] { Run(onHide); });
}

void TutorialHandBehaviour::ShowTapIcon(bool instant) {
    if (Image* icon = _tapIcon.Get()) {
        Tween::Kill(*icon);
        if (instant)
            SetAlpha(*icon, 1.0f);
        else
            FadeAlpha(*icon, 1.0f, TapIconSeconds).SetEase(Ease::OutBack);
    }
}

void TutorialHandBehaviour::HideTapIcon(bool instant) {
    if (Image* icon = _tapIcon.Get()) {
        Tween::Kill(*icon);
        if (instant)
            SetAlpha(*icon, 0.0f);
        else
            FadeAlpha(*icon, 0.0f, TapIconSeconds).SetEase(Ease::OutBack);
    }
}

// Stops both halves of a press: the sequence and the shake that the sequence starts partway
// through. It is also called before a first press, when both handles are still empty.
void TutorialHandBehaviour::KillPress() {
    _tapSequence.Kill();
    _pressShake.Kill();
}

// Starts a press that reports back twice, through onStartClick when the pressed pose is reached
// and through onComplete after the shake. If a pose node is unset, the movement is skipped and
// OnPressPoseReached is called directly, so both callbacks still run.
void TutorialHandBehaviour::DoPointerDown(Callback onComplete, Callback onStartClick) {
    KillPress();
    // The callbacks are needed by two lambdas at different times, so they share one heap copy that
    // lives until the later one is released.
    auto callbacks = std::make_shared<PressCallbacks>(
        PressCallbacks{std::move(onComplete), std::move(onStartClick)});
    if (!_pivot || !_center || !_pointerDownTarget) {
        OnPressPoseReached(callbacks);
        return;
    }
    _tapSequence = Tween::Sequence();
    // The joined tweens start together with the scale. The callback sits at 0.4 s, when the turn
    // and move end, while the scale runs on to 0.9 s; the 0.5 s shake started there therefore ends
    // at about the same moment as the scale.
    _tapSequence
        .Append(Tween::Scale(*_pivot, _initialScale * PressedScale, PressScaleSeconds)
                    .SetEase(Ease::OutQuad))
        .Join(Tween::LocalRotate(*_center, _pointerDownTarget->LocalRotation(), PressTurnSeconds)
                  .SetEase(Ease::InCubic))
        .Join(Tween::LocalMove(*_center, _pointerDownTarget->LocalPosition(), PressTurnSeconds)
                  .SetEase(Ease::InQuad))
        .InsertCallback(PressTurnSeconds, [this, callbacks] { OnPressPoseReached(callbacks); });
    _tapSequence.SetTarget(*this).SetUpdate(true);
}

// Second half of a press, run from inside the tap sequence or directly by DoPointerDown.
// onStartClick comes first, before the icon and shake start. Without a pivot there is nothing to
// shake, so onComplete follows immediately.
void TutorialHandBehaviour::OnPressPoseReached(const std::shared_ptr<PressCallbacks>& callbacks) {
    Run(callbacks->onStartClick);
    ShowTapIcon(false);
    if (!_pivot) {
        Run(callbacks->onComplete);
        return;
    }
    // The shake has its own handle because it starts while the tap sequence is still running;
    // KillPress must stop both. It rotates the pivot while the sequence scales it, so the two do
    // not write the same value.
    _pressShake = Tween::PunchRotation(*_pivot, {0.0f, 0.0f, PressShakeDegrees}, PressShakeSeconds,
                                       2.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetUpdate(true)
                      .OnComplete([callbacks] { Run(callbacks->onComplete); });
}

// Releases from whatever pose the hand is in, so it also works after a press cut short. The three
// tweens have the same length and end together on the values read in Awake.
void TutorialHandBehaviour::DoPointerUp(Callback onComplete) {
    KillPress();
    HideTapIcon(false);
    if (!_pivot || !_center) {
        Run(onComplete);
        return;
    }
    _tapSequence = Tween::Sequence();
    _tapSequence
        .Append(Tween::LocalMove(*_center, _initialLocalPosition, ReleaseSeconds)
                    .SetEase(Ease::OutQuad))
        .Join(Tween::LocalRotate(*_center, _initialCenterLocalRotation, ReleaseSeconds)
                  .SetEase(Ease::OutQuad))
        .Join(Tween::Scale(*_pivot, _initialScale, ReleaseSeconds).SetEase(Ease::OutQuad));
    _tapSequence.SetTarget(*this).SetUpdate(true).OnComplete(
        [onComplete = std::move(onComplete)] { Run(onComplete); });
}

// Chains the release to the end of the press: 0.4 s to the pose, 0.5 s of shake and 0.3 s of
// release make about 1.2 s. If the press is killed, the release never starts and onComplete is not
// called.
void TutorialHandBehaviour::DoTap(Callback onComplete) {
    DoPointerDown([this, onComplete = std::move(onComplete)] { DoPointerUp(onComplete); });
}

void TutorialHandBehaviour::DoRelease(Callback onComplete) {
    // A press still running would overwrite the pose set below on its next update.
    KillPress();
    if (_pivot)
        _pivot->SetLocalScale(_initialScale * PressedScale);
    if (_center && _pointerDownTarget) {
        _center->SetLocalRotation(_pointerDownTarget->LocalRotation());
        _center->SetLocalPosition(_pointerDownTarget->LocalPosition());
    }
    DoPointerUp(std::move(onComplete));
}

// Clears the icon at once instead of fading it, then moves out for 0.3 s and back for 0.4 s, so
// onComplete comes after about 0.7 s. The way back ends at the captured position, not at the place
// where the gesture began.
void TutorialHandBehaviour::DoPoint(Callback onComplete) {
    if (Image* icon = _tapIcon.Get()) {
        Tween::Kill(*icon);
        SetAlpha(*icon, 0.0f);
    }
    _pointTween.Kill();
    if (!_center || !_pointTarget) {
        Run(onComplete);
        return;
    }
    _pointTween = Tween::Sequence();
    _pointTween
        .Append(Tween::LocalMove(*_center, _pointTarget->LocalPosition(), PointOutSeconds)
                    .SetEase(Ease::OutQuad))
        .Append(Tween::LocalMove(*_center, _initialLocalPosition, PointBackSeconds)
                    .SetEase(Ease::InQuad));
    _pointTween.SetTarget(*this).SetUpdate(true).OnComplete(
        [onComplete = std::move(onComplete)] { Run(onComplete); });
}

void TutorialHandBehaviour::SetUiPosition(const Platform::Vector3& uiPoint) {
    GetTransform().SetPosition(uiPoint);
}

void TutorialHandBehaviour::SetWorldPosition(const Platform::Vector3& worldPoint) {
    GetTransform().SetPosition(ToScreenPoint(worldPoint));
}

// Stores a fixed point, switches following on and places the hand immediately, so it does not
// spend a frame at its old place. A UI point followed earlier is not cleared, and LateUpdate
// applies that one last.
void TutorialHandBehaviour::FollowToWorldPoint(const Platform::Vector3& worldPosition) {
    _followingWorldPosition = worldPosition;
    _followingEnabled = true;
    _followWorldPoint = true;
    SetWorldPosition(worldPosition);
}

void TutorialHandBehaviour::FollowToWorldPoint(const Platform::Transform& worldPoint) {
    FollowToWorldPoint(worldPoint.Position());
}

void TutorialHandBehaviour::FollowToUiPoint(Platform::Transform& uiElement) {
    _followingUiPoint = &uiElement;
    _followingEnabled = true;
    _followUiPoint = true;
    SetUiPosition(uiElement.Position());
}

void TutorialHandBehaviour::SetText(const std::string& text, TextPosition textPosition) {
    for (const auto& [position, label] : _texts) {
        if (!label)
            continue;
        // A label's SetText hides it for empty text but does not show it for other text, so
        // visibility is set separately below. With "Tap" at Top, every label receives "Tap" but
        // only the Top one is shown.
        label->SetText(text);
        if (position == textPosition && !text.empty())
            label->Show();
        else
            label->Hide();
    }
}

TutorialTextBehaviour* TutorialHandBehaviour::TextAt(TextPosition position) const {
    // Null covers two cases: no entry for the position, and an entry whose reference is empty.
    const Platform::Ref<TutorialTextBehaviour>* label = _texts.Find(position);
    return label ? label->Get() : nullptr;
}

void TutorialHandBehaviour::ChangeSortOrder(int sortingOrder) {
    if (_canvas)
        _canvas->SetSortingOrder(sortingOrder);
}

int TutorialHandBehaviour::SortingOrder() const {
    return _canvas ? _canvas->SortingOrder() : 0;
}

// Speed divides the duration, so zero and negative values are refused; a speed of 2 gives 0.3 s
// for each way. The small end is 0.8 of the scale at the moment of the call. The loop has no end
// and no stored handle, so stopping it is left to a kill on the pivot, as in Dispose.
void TutorialHandBehaviour::PlayScaleAnimation(float speed) {
    if (!_pivot || speed <= 0.0f)
        return;
    Tween::Scale(*_pivot, _pivot->LocalScale() * PulseScale, PulseSeconds / speed)
        .SetEase(Ease::Linear)
        .SetLoops(-1, Platform::LoopType::Yoyo)
        .SetUpdate(true);
}

// Kills tweens before restoring values, since a live tween would write over the restored pose on
// its next update. The pending sort order reset is likewise killed before the default order is set
// directly.
void TutorialHandBehaviour::Dispose() {
    SetText("", TextPosition::Top);
    for (const auto& entry : _texts) {
        if (entry.second)
            entry.second->Dispose();
    }
    _pointTween.Kill();
    KillPress();
    Tween::Kill(GetTransform());
    // Reaches tweens on these nodes that have no handle of their own, such as the endless pulse.
    for (Platform::Transform* part : {_pivot.Get(), _center.Get()}) {
        if (part)
            Tween::Kill(*part);
    }
    if (Image* hand = _handImage.Get())
        Tween::Kill(*hand);
    Hide(true);
    RestoreCapturedPose();
    _followWorldPoint = false;
    _followUiPoint = false;
    _sortOrderChangeDelayTween.Kill();
    ChangeSortOrder(_sortOrderDefault);
}

void TutorialHandBehaviour::RestoreCapturedPose() {
    if (_pivot) {
        _pivot->SetLocalScale(_initialScale);
        _pivot->SetLocalRotation(_initialPivotLocalRotation);
    }
    if (_center) {
        _center->SetLocalPosition(_initialLocalPosition);
        _center->SetLocalRotation(_initialCenterLocalRotation);
    }
    if (_rotationPivot)
        _rotationPivot->SetLocalRotation(_initialContentRotation);
    // The stored icon colour is white with alpha 0, so restoring it after Hide leaves the icon
    // invisible.
    if (_tapIcon)
        _tapIcon->SetColor(_initialTapIconColor);
    GetTransform().SetRotation(_initialRotation);
}

Platform::Camera* TutorialHandBehaviour::Camera() {
    if (!_camera)
        _camera = Platform::Camera::main();
    return _camera.Get();
}

Platform::Vector3 TutorialHandBehaviour::ToScreenPoint(const Platform::Vector3& worldPosition) {
    Platform::Camera* camera = Camera();
    if (!camera)
        return worldPosition;
    const Platform::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    // Depth is dropped because the result is used as a position on the UI, where only the pixel
    // coordinates matter.
    return {screen.x, screen.y, 0.0f};
}

bool TutorialHandBehaviour::IsVisible() const {
    const Image* hand = _handImage.Get();
    return hand && hand->IsActiveAndEnabled() && hand->GetColor().a > 0.0f;
}

// Reads the resting pose that DoPointerUp, DoPoint and Dispose return to. Values for unset nodes
// keep their defaults, and the default sort order is 0 without a canvas.
void TutorialHandBehaviour::Awake() {
    if (_pivot) {
        _initialScale = _pivot->LocalScale();
        _initialPivotLocalRotation = _pivot->LocalRotation();
    }
    if (_center) {
        _initialLocalPosition = _center->LocalPosition();
        _initialCenterLocalRotation = _center->LocalRotation();
    }
    _initialRotation = GetTransform().Rotation();
    if (_rotationPivot)
        _initialContentRotation = _rotationPivot->LocalRotation();
    _sortOrderDefault = SortingOrder();
}

void TutorialHandBehaviour::OnEnable() {
    // Guards against subscribing twice. When there is no popup manager the flag stays false, so
    // the next enable tries again.
    if (_isRegisteredEvents)
        return;
    TillerNavigation::PopupManager* popups = TillerNavigation::Nav::Popup();
    if (!popups)
        return;
    _popupOpening = TillerUtils::Subscription::To(*popups, popups->Opening,
                                                  [this](const std::string&) { OnPopupOpening(); });
    _popupClosed = TillerUtils::Subscription::To(*popups, popups->Closed,
                                                 [this](const std::string&) { OnPopupClosed(); });
    _isRegisteredEvents = true;
}

void TutorialHandBehaviour::OnDisable() {
    _popupOpening.Reset();
    _popupClosed.Reset();
    _isRegisteredEvents = false;
}

// Leaves a reset pending from an earlier close running; it looks for an active popup before
// lowering the canvas.
void TutorialHandBehaviour::OnPopupOpening() {
    ChangeSortOrder(_sortOrderTutorial);
}

void TutorialHandBehaviour::OnPopupClosed() {
    // Restarts the wait, so only the latest close counts: closes at 0 s and 0.3 s lead to a single
    // check at 0.8 s.
    _sortOrderChangeDelayTween.Kill();
    _sortOrderChangeDelayTween =
        Tween::DelayedCall(
            SortOrderResetDelay, [this] { ResetSortOrderIfNoPopup(); }, true)
            .SetTarget(*this);
}

void TutorialHandBehaviour::ResetSortOrderIfNoPopup() {
    TillerNavigation::PopupManager* popups = TillerNavigation::Nav::Popup();
    // A missing popup manager counts as no popup, so the canvas is lowered then too.
    if (!popups || !popups->ActivePopupView())
        ChangeSortOrder(_sortOrderDefault);
}

void TutorialHandBehaviour::LateUpdate() {
    // Switching following off leaves the hand where it is and keeps the stored points, so
    // switching it on again resumes with them.
    if (!_followingEnabled)
        return;
    if (_followWorldPoint)
        SetWorldPosition(_followingWorldPosition);
    if (_followUiPoint && _followingUiPoint)
        SetUiPosition(_followingUiPoint->Position());
}

// Lists only what is set in the editor; the camera, tweens, follow state and captured pose are
// filled in at run time.
void TutorialHandBehaviour::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_pivot", _pivot);
    Platform::Field(visitor, "_rotationPivot", _rotationPivot);
    Platform::Field(visitor, "_center", _center);
    Platform::Field(visitor, "_tapIcon", _tapIcon);
    Platform::Field(visitor, "_handImage", _handImage);
    Platform::Field(visitor, "_pointerDownTarget", _pointerDownTarget);
    Platform::Field(visitor, "_pointTarget", _pointTarget);
    Platform::Field(visitor, "_texts", _texts);
    Platform::Field(visitor, "_canvas", _canvas);
    Platform::Field(visitor, "_sortOrderTutorial", _sortOrderTutorial);
}

}  // namespace Brisa::Tutorial
