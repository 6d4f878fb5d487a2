/*
 * Shows a close button with its extra elements and keeps _listener in step: the id while a
 * listener is registered, 0 otherwise.
 */
#include "navigation/CloseButtonLink.h"

namespace TillerNavigation {

void CloseButtonLink::SetVisible(Platform::Button* button,
                                 const std::vector<Platform::Ref<Platform::GameObject>>& elements,
                                 bool visible, const std::function<void()>& onClick) {
    if (!button)
        return;
    for (const Platform::Ref<Platform::GameObject>& element : elements) {
        if (element)
            element->SetActive(visible);
    }
    button->GetGameObject().SetActive(visible);
    // The zero check keeps a repeated show from adding a second listener; the first onClick stays
    // in use until the button is hidden or detached.
    if (visible && _listener == 0)
        _listener = button->OnClick().AddListener(onClick);
    else if (!visible)
        Detach(button);
}

void CloseButtonLink::Detach(Platform::Button* button) {
    if (button && _listener != 0)
        button->OnClick().RemoveListener(_listener);
    // Cleared even without a button, so a later SetVisible(true) registers afresh.
    _listener = 0;
}

bool CloseButtonLink::IsShown(const Platform::Button* button) {
    return button && button->GetGameObject().ActiveSelf();
}

}  // namespace TillerNavigation
