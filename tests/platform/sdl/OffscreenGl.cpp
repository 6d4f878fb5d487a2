#include "OffscreenGl.h"

#include <SDL.h>
#include <dlfcn.h>

// Mesa's software rasteriser and the LLVM it compiles shaders with keep allocations for
// the life of the process that LeakSanitizer reports at exit. They can only be recognised
// by library name while those libraries are still mapped, so UseOffscreenVideo pins them
// (a library opened with RTLD_NODELETE is never unmapped).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libLLVM\n"
           "leak:swrast_dri\n"
           "leak:libEGL\n"
           "leak:libgbm\n"
           "leak:libglapi\n";
}

namespace TestSupport {

void UseOffscreenVideo() {
    static const bool pinned = [] {
        for (const char* library :
             {"libLLVM-15.so.1", "libEGL.so.1", "libEGL_mesa.so.0", "libglapi.so.0", "libgbm.so.1",
              "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
            // A library that is not there is simply not pinned.
            dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
        }
        return true;
    }();
    (void)pinned;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
}

std::unique_ptr<Platform::Sdl::FrontEnd> OpenOffscreenFrontEnd(Platform::Engine& engine, int width,
                                                               int height) {
    UseOffscreenVideo();
    Platform::Sdl::FrontEndSettings settings;
    settings.width = width;
    settings.height = height;
    settings.vsync = false;
    settings.assetsDir = BRISA_ASSETS_DIR;
    return Platform::Sdl::FrontEnd::Create(engine, settings);
}

}  // namespace TestSupport
