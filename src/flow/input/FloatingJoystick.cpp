/*
 * Makes the joystick appear under the finger and hides it again on release. A press places and
 * shows the background and then goes on to the Joystick base; drags are passed on while
 * _isFollowing is set. Alongside this, the component holds at most one level-start subscription,
 * dropped on disable and renewed on enable. ListenForLevelStarts just stores the event, so it must
 * be called before Start or a later enable to take effect.
 */
#include "flow/input/FloatingJoystick.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Brisa::Game {

using Platform::PointerEventData;
using Platform::Vector2;

void FloatingJoystick::ListenForLevelStarts(TillerUtils::Event<>* levelStarted) {
    _levelStarted = levelStarted;
}

void FloatingJoystick::Start() {
    Joystick::Start();
    ShowBackground(false);
    _started = true;
    SubscribeToLevelStarts();
}

void FloatingJoystick::OnEnable() {
    // The first subscription waits for the first frame; later enables renew it.
    if (_started)
        SubscribeToLevelStarts();
}

void FloatingJoystick::OnDisable() {
    UnsubscribeFromLevelStarts();
}

void FloatingJoystick::SubscribeToLevelStarts() {
    if (_subscribedTo || !_levelStarted)
        return;
    // The subscribed event is kept apart from _levelStarted, so if another event is handed in
    // meanwhile, the token still goes back to the event that issued it.
    _subscribedTo = _levelStarted;
    _levelStartedToken = _subscribedTo->Add([this] { OnLevelStarted(); });
}

void FloatingJoystick::UnsubscribeFromLevelStarts() {
    if (!_subscribedTo)
        return;
    _subscribedTo->Remove(_levelStartedToken);
    _subscribedTo = nullptr;
    _levelStartedToken = 0;
}

void FloatingJoystick::Toggle(bool isActive) {
    _isActive = isActive;
    // Switching off in mid-drag also ends the following, so further drags are ignored. Switching
    // on shows nothing until the next press.
    if (!isActive) {
        ShowBackground(false);
        _isFollowing = false;
    }
}

void FloatingJoystick::OnPointerDown(PointerEventData& eventData) {
    if (!_isActive)
        return;
    // The background is moved and shown first, so the base handles the press with it already under
    // the finger.
    MoveBackgroundTo(eventData.position);
    ShowBackground(true);
    _isFollowing = true;
    Joystick::OnPointerDown(eventData);
}

void FloatingJoystick::OnDrag(PointerEventData& eventData) {
    if (_isFollowing)
        Joystick::OnDrag(eventData);
}

// There is no _isActive test here: a release that comes after Toggle(false) must still reach the
// base, or it would not learn that the press has ended.
void FloatingJoystick::OnPointerUp(PointerEventData& eventData) {
    ShowBackground(false);
    _isFollowing = false;
    Joystick::OnPointerUp(eventData);
}

void FloatingJoystick::ShowBackground(bool shown) {
    if (Platform::RectTransform* background = Background())
        background->GetGameObject().SetActive(shown);
}

void FloatingJoystick::MoveBackgroundTo(const Vector2& screenPoint) {
    Platform::RectTransform* background = Background();
    if (!background)
        return;
    // A RectTransform's local position is its pivot relative to the parent's pivot, so
    // the screen point in the parent's local space is where the (centred) pivot goes.
    float depth = background->LocalPosition().z;
    if (auto* parent = dynamic_cast<Platform::RectTransform*>(background->Parent())) {
        Vector2 local = parent->ScreenPointToLocalPoint(screenPoint);
        background->SetLocalPosition(Platform::Vector3(local.x, local.y, depth));
    } else {
        // Without a RectTransform parent there is no local space to convert into, so the screen
        // point itself becomes the position. The old depth is kept in both cases.
        background->SetPosition(Platform::Vector3(screenPoint.x, screenPoint.y, depth));
    }
}

}  // namespace Brisa::Game
