/*
 * Queues callbacks on an engine system and runs them in order when the frame ends.
 */
#include "navigation/FrameEndActions.h"

#include <utility>

namespace TillerNavigation {

void FrameEndActions::Call(std::function<void()> action) {
    Platform::Engine& engine = Platform::Engine::Instance();
    auto* actions = engine.GetSystem<FrameEndActions>();
    if (!actions)
        actions = &engine.AddSystem<FrameEndActions>();
    actions->_pending.push_back(std::move(action));
}

void FrameEndActions::EndOfFrame() {
    // Swapping first means actions queued by these callbacks go into _pending, not the vector
    // being iterated.
    std::swap(_running, _pending);
    for (std::function<void()>& action : _running) {
        if (action)
            action();
    }
    _running.clear();
}

}  // namespace TillerNavigation
