#pragma once
// TutorialHandBehaviour: the one animated hand of the game, borrowed by every presenter.
//
// Its object is the hand root, a UI object under a root canvas, so its world position is
// a screen point in pixels. Below it, `_rotationPivot` turns to match a target's rotation,
// `_pivot` is scaled and shaken, and `_center` moves into the pressed and pointing poses
// marked by `_pointerDownTarget` and `_pointTarget` (local position and rotation of
// `_center` in those poses). The hand has a nested canvas of its own (`_canvas`, sorting
// overridden) so that it can be drawn above popups.
//
// Every animation here is a tween on unscaled time: the hand moves while the game's time
// scale is 0.
//   Show(instant, onShown)   activates the object; hand image to alpha 1 (at once, or
//                            over 1 s), then onShown.
//   Hide(instant, onHide)    tap icon and hand image to alpha 0 (at once, or the hand over
//                            0.6 s), then onHide.
//   DoPointerDown            _pivot to 0.9 × its scale (0.9 s, out-quad) while _center turns
//                            (0.4 s, in-cubic) and moves (0.4 s, in-quad) into the pressed
//                            pose; when the turn ends: onStartClick, the tap icon fades in and
//                            _pivot shakes by 3° about z (0.5 s); after the shake, onComplete.
//   DoPointerUp              tap icon fades out; back to the captured pose in 0.3 s (out-quad),
//                            then onComplete.
//   DoTap / DoRelease        press then release / the pressed pose at once then release.
//   DoPoint                  _center to the pointing pose (0.3 s) and back (0.4 s).
//   PlayScaleAnimation(s)    _pivot pulses to 0.8 × its scale every 0.6 / s seconds.
// A callback whose animation is killed (by a new one or by Dispose) is not called.
//
// Following: while following is on, every frame (after the tweens) the hand goes to the
// camera projection of the followed world point, then to the followed UI transform.
// Texts: SetText writes the text into every label of `_texts` and shows only the label
// at the given position (none for empty text).
// Popups: while the object is active it listens to the popup manager: a popup opening
// lifts the hand canvas to `_sortOrderTutorial`; half a second (unscaled) after a popup
// closes, the canvas returns to its own order if no popup is shown by then.
// Dispose: texts cleared, every animation killed, the hand hidden at once, the captured
// pose and colours put back, following of points forgotten (the following switch keeps
// its value) and the canvas back to its own order.
//
// Editor fields: "_pivot", "_rotationPivot", "_center", "_tapIcon", "_handImage",
// "_pointerDownTarget", "_pointTarget", "_texts" ({"m_keys": [TextPosition numbers],
// "m_values": [labels]}), "_canvas", "_sortOrderTutorial".

#include <functional>
#include <string>

#include "framework/utils/SerializableDictionary.h"
#include "framework/utils/Subscription.h"
#include "platform/camera/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "tutorial/presenters/TextPosition.h"
#include "tutorial/presenters/TutorialTextBehaviour.h"

namespace Brisa::Tutorial {

class TutorialHandBehaviour : public Platform::Behaviour {
public:
    using Callback = std::function<void()>;

    class TextMap
        : public TillerUtils::SerializableDictionary<TextPosition,
                                                     Platform::Ref<TutorialTextBehaviour>> {};

    static constexpr float ShowSeconds = 1.0f;
    static constexpr float HideSeconds = 0.6f;
    static constexpr float TapIconSeconds = 0.4f;
    static constexpr float PressedScale = 0.9f;
    static constexpr float PressScaleSeconds = 0.9f;
    static constexpr float PressTurnSeconds = 0.4f;
    static constexpr float PressShakeDegrees = 3.0f;
    static constexpr float PressShakeSeconds = 0.5f;
    static constexpr float ReleaseSeconds = 0.3f;
    static constexpr float PointOutSeconds = 0.3f;
    static constexpr float PointBackSeconds = 0.4f;
    static constexpr float PulseScale = 0.8f;
    static constexpr float PulseSeconds = 0.6f;
    static constexpr float SortOrderResetDelay = 0.5f;

    void Show(bool instant, Callback onShown = {});
    void Hide(bool instant, Callback onHide = {});
    void DoPointerDown(Callback onComplete, Callback onStartClick = {});
    void DoPointerUp(Callback onComplete = {});
    void DoTap(Callback onComplete = {});
    void DoRelease(Callback onComplete = {});
    void DoPoint(Callback onComplete = {});

    void SetUiPosition(const Platform::Vector3& uiPoint);
    void SetWorldPosition(const Platform::Vector3& worldPoint);
    void FollowToWorldPoint(const Platform::Vector3& worldPosition);
    // Follows the transform's position as it is now.
    void FollowToWorldPoint(const Platform::Transform& worldPoint);
    void FollowToUiPoint(Platform::Transform& uiElement);
    void ToggleFollowing(bool toggle) { _followingEnabled = toggle; }
    bool IsFollowingEnabled() const { return _followingEnabled; }

    void SetText(const std::string& text, TextPosition textPosition);
    void ChangeSortOrder(int sortingOrder);
    void PlayScaleAnimation(float speed);
    void Dispose();

    Platform::Transform* RotationPivot() const { return _rotationPivot.Get(); }
    Platform::Transform* Pivot() const { return _pivot.Get(); }
    Platform::Transform* Center() const { return _center.Get(); }
    Platform::Image* HandImage() const { return _handImage.Get(); }
    Platform::Image* TapIcon() const { return _tapIcon.Get(); }
    // The label at a position; null when the map has none.
    TutorialTextBehaviour* TextAt(TextPosition position) const;
    // The main camera, looked up again whenever the stored one is gone.
    Platform::Camera* Camera();
    // The screen point of a world position through the main camera (the point itself
    // without a camera).
    Platform::Vector3 ToScreenPoint(const Platform::Vector3& worldPosition);
    // Active and drawn with some opacity: what a player sees.
    bool IsVisible() const;
    int SortingOrder() const;
    int DefaultSortingOrder() const { return _sortOrderDefault; }
    int TutorialSortingOrder() const { return _sortOrderTutorial; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    struct PressCallbacks {
        Callback onComplete;
        Callback onStartClick;
    };

    void OnPressPoseReached(const std::shared_ptr<PressCallbacks>& callbacks);
    void ShowTapIcon(bool instant);
    void HideTapIcon(bool instant);
    void KillPress();
    void OnPopupOpening();
    void OnPopupClosed();
    void ResetSortOrderIfNoPopup();
    void RestoreCapturedPose();

    Platform::Ref<Platform::Transform> _pivot;
    Platform::Ref<Platform::Transform> _rotationPivot;
    Platform::Ref<Platform::Transform> _center;
    Platform::Ref<Platform::Image> _tapIcon;
    Platform::Ref<Platform::Image> _handImage;
    Platform::Ref<Platform::Transform> _pointerDownTarget;
    Platform::Ref<Platform::Transform> _pointTarget;
    TextMap _texts;
    Platform::Ref<Platform::Canvas> _canvas;
    Platform::Ref<Platform::Camera> _camera;

    Platform::SequenceHandle _tapSequence;
    Platform::TweenHandle _pressShake;
    Platform::SequenceHandle _pointTween;
    Platform::Ref<Platform::Transform> _followingUiPoint;
    Platform::Vector3 _followingWorldPosition{0.0f};
    bool _followWorldPoint = false;
    bool _followUiPoint = false;
    bool _followingEnabled = false;

    Platform::Vector3 _initialScale{1.0f};
    Platform::Vector3 _initialLocalPosition{0.0f};
    Platform::Quaternion _initialCenterLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Platform::Quaternion _initialPivotLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Platform::Quaternion _initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Platform::Quaternion _initialContentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Platform::Color _initialTapIconColor{1.0f, 1.0f, 1.0f, 0.0f};
    Platform::Color _initialHandColor{1.0f, 1.0f, 1.0f, 1.0f};
    int _sortOrderDefault = 0;
    int _sortOrderTutorial = 15;
    Platform::TweenHandle _sortOrderChangeDelayTween;
    bool _isRegisteredEvents = false;
    TillerUtils::Subscription _popupOpening;
    TillerUtils::Subscription _popupClosed;
};

inline const Platform::ComponentType<TutorialHandBehaviour> kTutorialHandBehaviourComponentType{
    "TutorialHandBehaviour"};

}  // namespace Brisa::Tutorial
