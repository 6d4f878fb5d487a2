#pragma once
// LoadingPanel: the scene singleton that covers the screen from start-up until the first
// level is ready. It shows itself when created; the level controller calls Close after
// every level initialization (only the first has a visible effect).
//
// Its object must be active in the scene file, so that it is created with the scene.

#include "framework/utils/Singleton.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class LoadingPanel : public TillerUtils::Singleton<LoadingPanel> {
public:
    void Close();

protected:
    void OnSingletonAwake() override;
};

inline const Platform::ComponentType<LoadingPanel> kLoadingPanelComponentType{"LoadingPanel"};

}  // namespace Brisa::Game
