#pragma once
// The debug options console: a Dear ImGui window over the game listing the options of
// the engine's DebugOptions registry by category, each with its live value: actions as
// buttons, toggles as check boxes, numbers as sliders (within finite limits) or input
// fields, texts as read-only lines.
//
// DrawDebugOptions is the window alone, drawn into whatever ImGui context is current, so
// it also runs in a context without any backend. DebugConsole owns the ImGui context
// with the SDL and OpenGL backends; it draws nothing and costs nothing while closed.
// ImGui writes no settings file (IniFilename is null).

#include <SDL.h>

#include <filesystem>

struct ImGuiContext;

namespace Platform {
class DebugOptions;
}

namespace Platform::Sdl {

// Draws the options window; `open` is cleared when the player closes it. A null registry
// shows a line saying there is none.
void DrawDebugOptions(DebugOptions* options, bool* open);

class DebugConsole {
public:
    // With the GL context current. `font` is the TrueType face to draw with (ImGui's own
    // when it is missing); `pixelScale` enlarges everything for small high-resolution
    // screens.
    DebugConsole(SDL_Window* window, SDL_GLContext context, const char* glslVersion,
                 const std::filesystem::path& font, float pixelScale);
    ~DebugConsole();
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    bool IsOpen() const { return _open; }
    void SetOpen(bool open) { _open = open; }
    void Toggle() { _open = !_open; }

    // Gives ImGui the event. True when the console takes it: a pointer event over the
    // open console, or a key while one of its fields is being typed in.
    bool Handle(const SDL_Event& event);
    // Draws the console over the frame when it is open.
    void Draw(DebugOptions* options);

private:
    ImGuiContext* _context = nullptr;
    bool _open = false;
    bool _wantsMouse = false;
    bool _wantsKeyboard = false;
};

}  // namespace Platform::Sdl
