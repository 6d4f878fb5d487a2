#pragma once
// The OS window and its OpenGL context.
//
// The window opens at the asked size (a 720x1280 portrait phone by default), scaled
// down with its aspect kept when the display is smaller, and is resizable. The context is
// OpenGL 3.3 core, or OpenGL ES 3.0 where 3.3 core cannot be had; GL functions are then
// reached through libepoxy. Vsync is asked for when `vsync` is set (a driver may not
// offer it). Without a physical display (SDL's offscreen or dummy video driver) nothing
// is scaled: the window is exactly the asked size.
//
// Owns SDL's video subsystem for as long as it lives.

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/math/Math.h"

namespace Platform::Sdl {

struct WindowSettings {
    std::string title = "Brisa";
    int width = 720;
    int height = 1280;
    bool vsync = true;
};

// The largest size with the aspect of `wanted` that fits inside `available` (both width,
// height); `wanted` itself when it fits already.
glm::ivec2 FitInside(const glm::ivec2& wanted, const glm::ivec2& available);

class SdlWindow {
public:
    // Null, with the reason logged, when SDL video, the window or both kinds of context
    // fail.
    static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Window() const { return _window; }
    SDL_GLContext Context() const { return _context; }
    bool Gles() const { return _gles; }
    // The GLSL version line ImGui's renderer wants for this context.
    const char* GlslVersion() const { return _gles ? "#version 300 es" : "#version 330 core"; }
    // What the driver reports, for the start-up message.
    std::string Description() const;

    // In pixels: what GL draws into. May differ from the window size on high-DPI screens.
    glm::ivec2 DrawableSize() const;
    // In SDL's window coordinates, which mouse events use.
    glm::ivec2 WindowSize() const;

    void Swap() { SDL_GL_SwapWindow(_window); }

private:
    SdlWindow() = default;
    bool CreateContext();

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    bool _gles = false;
    bool _videoStarted = false;
};

}  // namespace Platform::Sdl
