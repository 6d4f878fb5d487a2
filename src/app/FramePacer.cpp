/*
 * Turns a frame's finish time into its wake-up time and length, and carries that end over as the
 * next start.
 */
#include "app/FramePacer.h"

namespace Brisa::App {

FramePacer::End FramePacer::Finish(double now, int targetFrameRate) {
    End end{now, now - _start};
    if (targetFrameRate > 0) {
        double deadline = _start + 1.0 / targetFrameRate;
        if (now < deadline)
            end = {deadline, deadline - _start};
    }
    _start = end.wakeAt;
    return end;
}

}  // namespace Brisa::App
