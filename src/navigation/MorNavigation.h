#pragma once
// MorNavigation: the scene component that links the three navigation managers in the
// editor. Nav derives from it and adds the static facade the game uses.
//
// Editor fields: "PanelManager", "PopupManager", "OverlayManager".

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/resources/ComponentRegistry.h"

namespace TillerNavigation {

class PanelManager;
class PopupManager;
class OverlayManager;

class MorNavigation : public Platform::Behaviour {
public:
    Platform::Ref<TillerNavigation::PanelManager> PanelManager;
    Platform::Ref<TillerNavigation::PopupManager> PopupManager;
    Platform::Ref<TillerNavigation::OverlayManager> OverlayManager;

    void Reflect(Platform::FieldVisitor& visitor) override;
};

inline const Platform::ComponentType<MorNavigation> kMorNavigationComponentType{"MorNavigation"};

}  // namespace TillerNavigation
