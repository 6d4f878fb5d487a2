/*
 * Switches the panel's own object on at creation and off on Close.
 */
#include "flow/level/LoadingPanel.h"

namespace Brisa::Game {

void LoadingPanel::OnSingletonAwake() {
    GetGameObject().SetActive(true);
}

void LoadingPanel::Close() {
    GetGameObject().SetActive(false);
}

}  // namespace Brisa::Game
