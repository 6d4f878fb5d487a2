#pragma once
// Turns SDL events into what the engine understands.
//
//   mouse, left button       pointer kMousePointerId: down, moves while held, up
//   touch fingers            pointers 0, 1, 2 … (the lowest free number at each finger
//                            down, kept until that finger's up)
//   focus lost / gained,     Engine::SetApplicationPaused(true / false), once per change
//   app to background / front
//   window close, SDL_QUIT   Engine::Quit()
//   F1 or backquote          the console toggle hook
//   Escape, AC Back          the back hook (the phone's back button)
//   F5                       the reload hook
// Pointer positions are screen pixels with the origin at the bottom-left: mouse
// positions come in window coordinates from the top-left, touches as 0..1 of the window,
// and both are scaled to the drawable's pixels (SetViewSize). Pointer events go to the
// engine's EventSystem; without one they are dropped. The mouse events SDL makes up from
// touches are ignored, so a finger is never seen twice. An up or a move without its
// down (the down went elsewhere) is dropped.

#include <SDL.h>

#include <functional>
#include <map>

#include "platform/math/Math.h"

namespace Platform {
class Engine;
}

namespace Platform::Sdl {

class InputTranslator {
public:
    static constexpr int kMousePointerId = -1;

    explicit InputTranslator(Engine& engine) : _engine(engine) {}

    // The window in SDL's window coordinates and the drawable in pixels.
    void SetViewSize(const glm::ivec2& windowSize, const glm::ivec2& drawableSize);
    void SetConsoleToggleHook(std::function<void()> hook) { _toggleConsole = std::move(hook); }
    void SetBackHook(std::function<void()> hook) { _back = std::move(hook); }
    void SetReloadHook(std::function<void()> hook) { _reload = std::move(hook); }

    void Handle(const SDL_Event& event);

    // Exposed for tests: the conversions from SDL's coordinates to screen pixels.
    Vector2 MouseToScreen(int x, int y) const;
    Vector2 TouchToScreen(float x, float y) const;

private:
    void HandleMouse(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void SetPaused(bool paused);
    int FingerPointer(SDL_FingerID finger, bool allocate);

    Engine& _engine;
    glm::ivec2 _windowSize{720, 1280};
    glm::ivec2 _drawableSize{720, 1280};
    std::function<void()> _toggleConsole;
    std::function<void()> _back;
    std::function<void()> _reload;
    std::map<SDL_FingerID, int> _fingers;
    bool _mouseDown = false;
    bool _paused = false;
};

}  // namespace Platform::Sdl
