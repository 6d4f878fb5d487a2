#pragma once
// TapToStartController: the pulsing "tap to start" prompt at the start of every level.
//   - Its first frame remembers the prompt's scale and subscribes to the level's Started
//     and to TransitionButton::TransitionStarted (removed when it is destroyed). It must
//     therefore sit on an object that is active from the scene's start, or it misses the
//     first level's start.
//   - On a level start: _visuals shown, the prompt at its remembered scale, pulsing to 1.2
//     and back in 0.7 s each way, forever; it listens to the input's PointerDown.
//   - On the next PointerDown, or when TransitionStarted is raised: hidden, pulse stopped,
//     PointerDown no longer listened to.
//
// Editor fields: "_textTransform", "_visuals".

#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class TapToStartController : public Platform::Behaviour {
public:
    static constexpr float PulseScale = 1.2f;
    static constexpr float PulseTime = 0.7f;

    void SetVisualsActive(bool isActive);
    void SetAnimationPlaying(bool isPlaying);

    void Start() override;
    void OnDestroy() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void Show();
    void Hide();
    void ListenForTap(bool listen);

    Platform::Ref<Platform::Transform> _textTransform;
    Platform::Ref<Platform::GameObject> _visuals;
    Platform::Vector3 _initialScale{1, 1, 1};
    TillerUtils::EventToken _startedToken = 0;
    TillerUtils::EventToken _transitionToken = 0;
    TillerUtils::EventToken _pointerDownToken = 0;
};

inline const Platform::ComponentType<TapToStartController> kTapToStartControllerComponentType{
    "TapToStartController"};

}  // namespace Brisa::Game
