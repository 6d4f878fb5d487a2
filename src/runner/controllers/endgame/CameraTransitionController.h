#pragma once
// CameraTransitionController: switches the runner level's view between the three shots of
// its virtual camera rig (Platform::VirtualCamera objects; the CameraBrain on the real
// camera blends to whichever is live). One shot object is active at a time.
//
// Created: `_cameras` := [idle, playing, end game]. First frame: it listens to
// InLevelController::GameStarted (→ the playing camera) and EndGameTrigger::EndGameStarted
// (→ the end-game camera) until it is disabled (it does not listen again when re-enabled:
// the rig lives and dies with its level). Before the first tap the template's own
// activation holds: normally only the idle camera is active.
//
// TransitionToCamera(camera) activates `camera` and deactivates the other two. Entering
// the end zone again leaves the end-game camera the active one.
//
// Configuration errors, each one error line naming this object: a missing camera is
// reported at creation; a transition to a missing camera changes nothing.
//
// Editor fields: "_idleCamera", "_playingCamera", "_endGameCamera" (objects carrying a
// VirtualCamera).

#include <array>

#include "framework/utils/Event.h"
#include "framework/utils/Subscription.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Runner {

class CameraTransitionController : public Platform::Behaviour {
public:
    void TransitionToCamera(Platform::GameObject* camera);
    void TransitionToIdle() { TransitionToCamera(_idleCamera.Get()); }
    void TransitionToPlaying() { TransitionToCamera(_playingCamera.Get()); }
    void TransitionToEndGame() { TransitionToCamera(_endGameCamera.Get()); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void Listen();
    void OnGameStarted() { TransitionToCamera(_playingCamera.Get()); }
    void OnEndGameStarted() { TransitionToCamera(_endGameCamera.Get()); }

    Platform::Ref<Platform::GameObject> _idleCamera;
    Platform::Ref<Platform::GameObject> _playingCamera;
    Platform::Ref<Platform::GameObject> _endGameCamera;
    std::array<Platform::Ref<Platform::GameObject>, 3> _cameras;

    TillerUtils::Subscription _gameStarted;
    TillerUtils::Subscription _endGameStarted;
};

inline const Platform::ComponentType<CameraTransitionController>
    kCameraTransitionControllerComponentType{"CameraTransitionController"};

}  // namespace Brisa::Runner
