#pragma once
// Runs actions at the end of the current frame, after rendering and the end-of-frame
// routines. The opening routines of the popup and overlay managers decide in a frame's
// routine phase and act at the end of that same frame; a routine's own end-of-frame wait
// filed during the routine phase would only resume at the end of the next frame.
//
// An action queued outside a frame (between engine steps) runs at the end of the next
// frame; one queued by an action runs at the end of the following frame. Pending actions
// are dropped with the engine.

#include <functional>
#include <vector>

#include "platform/core/Engine.h"

namespace TillerNavigation {

class FrameEndActions : public Platform::EngineSystem {
public:
    // Queues `action` on the current engine's instance, added on first use.
    static void Call(std::function<void()> action);

    void EndOfFrame() override;

private:
    std::vector<std::function<void()>> _pending;
    std::vector<std::function<void()>> _running;
};

}  // namespace TillerNavigation
