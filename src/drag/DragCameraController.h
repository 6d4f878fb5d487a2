#pragma once
// DragCameraController: switches the drag level's camera rig to the finish view. From its
// first frame until it becomes inactive it listens to PlayerPassedLine; then it activates
// _endCamera and deactivates _playingCamera (the rig's brain blends between the shots).
//
// Editor fields: "_playingCamera", "_endCamera" (scene objects of the two shots).

#include "framework/utils/Event.h"
#include "framework/utils/Subscription.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class DragCameraController : public Platform::Behaviour {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void Listen();
    void ShowFinish();

    Platform::Ref<Platform::GameObject> _playingCamera;
    Platform::Ref<Platform::GameObject> _endCamera;
    TillerUtils::Subscription _playerPassedLine;
};

inline const Platform::ComponentType<DragCameraController> kDragCameraControllerComponentType{
    "DragCameraController"};

}  // namespace Brisa::Game
