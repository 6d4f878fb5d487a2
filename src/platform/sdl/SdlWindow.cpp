/*
 * Builds the window in stages and undoes them in reverse. Open starts SDL video, picks a size that
 * fits the display, creates the window and then its context, and sets vsync last because that
 * needs a current context. A failed stage returns null, and the destructor releases just what the
 * earlier stages recorded in the members.
 */
#include "platform/sdl/SdlWindow.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"

namespace Platform::Sdl {
namespace {

// SDL reports no driver name until video is initialised; that counts as no display too.
bool HasPhysicalDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// Needs SDL video started. A usable area of 1920x1040 leaves 1824x936, so a wanted 720x1280
// becomes 526x936.
glm::ivec2 InitialSize(const WindowSettings& settings) {
    glm::ivec2 wanted(settings.width, settings.height);
    SDL_Rect usable;
    if (!HasPhysicalDisplay() || SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return wanted;
    // Leave room for the window's title bar and borders.
    glm::ivec2 available(usable.w * 95 / 100, usable.h * 90 / 100);
    return FitInside(wanted, available);
}

// SDL reads these attributes when it creates a window or context, so they must be set beforehand.
void AskForContext(bool gles) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

glm::ivec2 FitInside(const glm::ivec2& wanted, const glm::ivec2& available) {
    if (wanted.x <= available.x && wanted.y <= available.y)
        return wanted;
    // The tighter side decides: 720x1280 into 1824x936 gives min(2.53, 0.731), and 526.5 truncates
    // to 526. The floor of 1 keeps a very thin shape from collapsing to zero.
    double scale = std::min(static_cast<double>(available.x) / wanted.x,
                            static_cast<double>(available.y) / wanted.y);
    return {std::max(1, static_cast<int>(wanted.x * scale)),
            std::max(1, static_cast<int>(wanted.y * scale))};
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings) {
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogError(std::string("SDL video does not start: ") + SDL_GetError());
        return nullptr;
    }
    // Set only after success, so the destructor never quits a subsystem that did not start.
    window->_videoStarted = true;
    AskForContext(false);
    glm::ivec2 size = InitialSize(settings);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window->_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window->_window) {
        Debug::LogError(std::string("Cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    if (!window->CreateContext())
        return nullptr;
    if (settings.vsync && SDL_GL_SetSwapInterval(1) != 0)
        Debug::Log("No vsync on this display; frames are paced by the target frame rate.");
    return window;
}

bool SdlWindow::CreateContext() {
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        // Kept now because the second attempt can replace SDL's error text, and the final message
        // reports both.
        std::string coreError = SDL_GetError();
        // The window's pixel format does not depend on the API, so the same window can
        // take an ES context.
        AskForContext(true);
        _context = SDL_GL_CreateContext(_window);
        if (!_context) {
            Debug::LogError("No OpenGL 3.3 core context (" + coreError +
                            ") and no OpenGL ES 3.0 context either: " + SDL_GetError());
            return false;
        }
        _gles = true;
    }
    SDL_GL_MakeCurrent(_window, _context);
    return true;
}

// The context goes before its window, and both before the video subsystem they depend on.
SdlWindow::~SdlWindow() {
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    if (_videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Needs the context current: glGetString returns null on failure, which is shown as "?".
std::string SdlWindow::Description() const {
    auto text = [](GLenum name) {
        const auto* value = reinterpret_cast<const char*>(glGetString(name));
        return std::string(value ? value : "?");
    };
    glm::ivec2 size = DrawableSize();
    return std::to_string(size.x) + "x" + std::to_string(size.y) + ", " + text(GL_VERSION) + ", " +
           text(GL_RENDERER) + ", video driver " + SDL_GetCurrentVideoDriver();
}

glm::ivec2 SdlWindow::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

glm::ivec2 SdlWindow::WindowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

}  // namespace Platform::Sdl
