#include "flow/level/LoadingPanel.h"

namespace Brisa::Game {

void LoadingPanel::OnSingletonAwake() {
    gameObject().SetActive(true);
}

void LoadingPanel::Close() {
    gameObject().SetActive(false);
}

}  // namespace Brisa::Game
