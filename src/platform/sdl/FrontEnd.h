#pragma once
// The desktop front-end: the window, the renderer, the input translation and the debug
// console, plugged into one engine. The app's loop drives it once per frame:
//
//     frontEnd->PumpEvents();     // input → EventSystem, focus → pause, close → Quit
//     engine.Step(dt);
//     frontEnd->Render();         // scene, UI, console
//     frontEnd->CaptureFrame();   // optional: the frame just drawn
//     frontEnd->Present();        // swap buffers
//
// The engine must outlive the front-end. The front-end keeps Screen's size equal to the
// drawable's pixels from creation on (root canvases and cameras follow it). Sound is not
// its business: SdlAudioBackend::Open gives the AudioSystem its output separately.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/math/Math.h"
#include "platform/sdl/ImageIo.h"

union SDL_Event;

namespace Platform {
class Engine;
}

namespace Platform::Sdl {

class SdlWindow;
class FrameRenderer;
class DebugConsole;
class InputTranslator;

struct FrontEndSettings {
    std::string title = "Brisa";
    int width = 720;  // asked for; scaled down to fit the display
    int height = 1280;
    bool vsync = true;
    std::filesystem::path assetsDir;  // fonts come from <assetsDir>/fonts
    bool consoleOpen = false;         // open the debug console at start
};

class FrontEnd {
public:
    // Null, with the reason logged, when no window or GL context can be had.
    static std::unique_ptr<FrontEnd> Create(Engine& engine, const FrontEndSettings& settings);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // Handles every waiting window event.
    void PumpEvents();
    void Render();
    // The frame drawn by the last Render, top row first. Call it before Present.
    RgbaImage CaptureFrame() const;
    void Present();

    // Escape, or the phone's back button. While the console is open, Escape closes it
    // instead. Without a handler the key does nothing.
    void SetBackHandler(std::function<void()> handler) { _backHandler = std::move(handler); }
    // F5: reloads what the game shows from disk; the handler returns false when that
    // failed, and the console then opens, where the game shows why. Without a handler the
    // key does nothing.
    void SetReloadHandler(std::function<bool()> handler) { _reloadHandler = std::move(handler); }
    void ToggleConsole();
    bool IsConsoleOpen() const;

    glm::ivec2 DrawableSize() const { return _drawableSize; }
    // The frame renderer, for its statistics.
    const FrameRenderer& GetRenderer() const { return *_renderer; }
    // The window, GL and driver, for the start-up message.
    std::string Description() const;

private:
    FrontEnd(Engine& engine, std::unique_ptr<SdlWindow> window);
    void SyncViewSize();
    void OnBack();
    void OnReload();
    void Handle(const SDL_Event& event);

    Engine& _engine;
    // Declared in this order so that everything using the GL context goes before it.
    std::unique_ptr<SdlWindow> _window;
    std::unique_ptr<FrameRenderer> _renderer;
    std::unique_ptr<DebugConsole> _console;
    std::unique_ptr<InputTranslator> _input;
    std::function<void()> _backHandler;
    std::function<bool()> _reloadHandler;
    glm::ivec2 _drawableSize{0, 0};
    // Signalled when the last presented frame is drawn (a GLsync).
    void* _previousFrame = nullptr;
    static constexpr unsigned long long kFrameWaitNanoseconds = 1'000'000'000;
};

}  // namespace Platform::Sdl
