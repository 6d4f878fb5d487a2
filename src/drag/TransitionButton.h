#pragma once
// TransitionButton: the button on a runner level's start screen that switches to the drag
// race once it is unlocked.
//   - Its first frame (or an earlier UpdateButton) remembers the label's scale; whenever it becomes
//   inactive the button
//     loses its click listeners.
//   - UpdateButton() (the in-game panel calls it when a runner level's panel opens): the
//     label's tweens are killed and its scale restored, the label pulses (to 1.1 in 1 s,
//     back to 1 in 1 s, linear, forever), and with r = the drag unlock requirement of the
//     player's DragLevel:
//       r < PlayerLevel   label "Available", the button can be pressed;
//       otherwise         label "Unlocks at Lv." followed by r + 1, it cannot.
//     SwitchToDrag becomes the click listener (replacing the one a previous call added).
//   - SwitchToDrag(): raises TransitionStarted, asks the level controller for the drag
//     variant and hides the button's object.
//
// Editor fields: "_transitionButton" (Button), "_transitionInfo" (Text).

#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace Brisa::Game {

class TransitionButton : public Platform::Behaviour {
public:
    static constexpr float PulseScale = 1.1f;
    static constexpr float PulseTime = 1.0f;

    static inline TillerUtils::Event<> TransitionStarted;

    void UpdateButton();
    void SwitchToDrag();
    Platform::Button* GetButton() const { return _transitionButton.Get(); }

    void Start() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    // The label's scale before any pulse: on the first frame, or at the first UpdateButton
    // when that comes earlier.
    void RememberTextScale();
    void RestartPulse();

    Platform::Ref<Platform::Button> _transitionButton;
    Platform::Ref<Platform::Text> _transitionInfo;
    Platform::Vector3 _initialTextScale{1, 1, 1};
    bool _hasInitialTextScale = false;
    Platform::ListenerId _clickListener = 0;
};

inline const Platform::ComponentType<TransitionButton> kTransitionButtonComponentType{
    "TransitionButton"};

}  // namespace Brisa::Game
