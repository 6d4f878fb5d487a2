#pragma once
// FloatingJoystick: a Joystick whose background is hidden until a finger goes down and
// then appears under that finger, so the stick is wherever the player touches. The game
// extends it with an on/off switch driven by the input controller and by level starts.
//
//   - First frame: the joystick's start-up, the background hidden, and a subscription to
//     the level-started notification (see ListenForLevelStarts). It is dropped whenever
//     the joystick is disabled and taken up again when it is enabled after that.
//   - Pointer down, only while active: the background moves so that its centre is at the
//     finger, shows, and the press is handled as a drag, so the handle follows at once.
//   - Drag: the stick follows the finger only during a press that began while active and
//     has not been switched off since; otherwise the input value stays as it is.
//   - Pointer up, active or not: the background hides and the stick is released (handle
//     and input back to zero).
//   - Toggle(false) hides the background and stops the current press from steering; the
//     input value is left as it is until the next release. Toggle(true) and a level
//     start make the joystick active again; the background shows at the next press.
//
// Level starts. The level code owns the level-started notification; it hands it over
// once at start-up with ListenForLevelStarts(&LevelBehaviour::Started), before the game
// scene loads. Joysticks that subscribe from then on call OnLevelStarted when it is
// raised. The notification must outlive the joysticks (a static observer list does).

#include "flow/input/Joystick.h"
#include "framework/utils/Event.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class FloatingJoystick : public Joystick {
public:
    // Null stops later subscriptions; joysticks already subscribed stay so.
    static void ListenForLevelStarts(TillerUtils::Event<>* levelStarted);

    void Toggle(bool isActive);
    void OnLevelStarted() { _isActive = true; }
    bool IsActive() const { return _isActive; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

private:
    void SubscribeToLevelStarts();
    void UnsubscribeFromLevelStarts();
    void ShowBackground(bool shown);
    void MoveBackgroundTo(const Platform::Vector2& screenPoint);

    static inline TillerUtils::Event<>* _levelStarted = nullptr;

    bool _isActive = true;
    bool _isFollowing = false;
    bool _started = false;
    TillerUtils::Event<>* _subscribedTo = nullptr;
    TillerUtils::EventToken _levelStartedToken = 0;
};

inline const Platform::ComponentType<FloatingJoystick> kFloatingJoystickComponentType{
    "FloatingJoystick"};

}  // namespace Brisa::Game
