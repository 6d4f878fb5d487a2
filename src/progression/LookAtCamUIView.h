#pragma once
// LookAtCamUIView: a billboard. Every frame, after everything else has moved, the object
// turns to face the way the main camera faces (it looks at its own position plus the
// camera's forward, with the camera's up as up), so a label over the track stays readable
// however the camera swings. Without a main camera it keeps its rotation.
//
// No editor fields.

#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class LookAtCamUIView : public Platform::Behaviour {
public:
    void LateUpdate() override;
};

inline const Platform::ComponentType<LookAtCamUIView> kLookAtCamUIViewComponentType{
    "LookAtCamUIView"};

}  // namespace Brisa::Game
