#pragma once
// Running the real front-end inside the test process: a window and GL context on SDL's
// offscreen video driver (EGL on Mesa, no display needed).

#include <memory>

#include "platform/sdl/FrontEnd.h"

namespace TestSupport {

// Makes SDL use the offscreen video driver in this process, whatever the environment
// says, and keeps Mesa's libraries loaded until the process ends (see the .cpp).
void UseOffscreenVideo();

// A front-end of the given drawable size on the offscreen driver, or null when this
// machine has no offscreen GL (the caller skips its test then).
std::unique_ptr<Platform::Sdl::FrontEnd> OpenOffscreenFrontEnd(Platform::Engine& engine, int width,
                                                               int height);

}  // namespace TestSupport
