#pragma once
// The close button of a popup or overlay: shown and hidden together with its extra
// elements, and listened to only while shown (one listener at most).

#include <functional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace TillerNavigation {

class CloseButtonLink {
public:
    // Does nothing without a button.
    void SetVisible(Platform::Button* button,
                    const std::vector<Platform::Ref<Platform::GameObject>>& elements, bool visible,
                    const std::function<void()>& onClick);
    void Detach(Platform::Button* button);
    // A button is set and its own object is active.
    static bool IsShown(const Platform::Button* button);

private:
    Platform::ListenerId _listener = 0;
};

}  // namespace TillerNavigation
