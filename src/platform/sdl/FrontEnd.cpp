#include "platform/sdl/FrontEnd.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/debug/DebugOptions.h"
#include "platform/sdl/DebugConsole.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/InputTranslator.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/Screen.h"

namespace Platform::Sdl {

std::unique_ptr<FrontEnd> FrontEnd::Create(Engine& engine, const FrontEndSettings& settings) {
    WindowSettings windowSettings;
    windowSettings.title = settings.title;
    windowSettings.width = settings.width;
    windowSettings.height = settings.height;
    windowSettings.vsync = settings.vsync;
    auto window = SdlWindow::Open(windowSettings);
    if (!window)
        return nullptr;
    std::unique_ptr<FrontEnd> frontEnd(new FrontEnd(engine, std::move(window)));
    SdlWindow& opened = *frontEnd->_window;
    frontEnd->_renderer = FrameRenderer::Create(opened.Gles(), settings.assetsDir);
    if (!frontEnd->_renderer)
        return nullptr;
    // The console is laid out for a phone-sized window; larger drawables scale it up.
    float pixelScale = std::max(1.0f, opened.DrawableSize().x / 720.0f) * 1.5f;
    frontEnd->_console =
        std::make_unique<DebugConsole>(opened.Window(), opened.Context(), opened.GlslVersion(),
                                       settings.assetsDir / "fonts" / "DejaVuSans.ttf", pixelScale);
    frontEnd->_console->SetOpen(settings.consoleOpen);
    frontEnd->SyncViewSize();
    return frontEnd;
}

FrontEnd::FrontEnd(Engine& engine, std::unique_ptr<SdlWindow> window)
    : _engine(engine),
      _window(std::move(window)),
      _input(std::make_unique<InputTranslator>(engine)) {
    _input->SetConsoleToggleHook([this] { ToggleConsole(); });
    _input->SetBackHook([this] { OnBack(); });
    _input->SetReloadHook([this] { OnReload(); });
}

FrontEnd::~FrontEnd() {
    if (_previousFrame)
        glDeleteSync(static_cast<GLsync>(_previousFrame));
}

std::string FrontEnd::Description() const {
    return _window->Description();
}

void FrontEnd::SyncViewSize() {
    glm::ivec2 drawable = _window->DrawableSize();
    _input->SetViewSize(_window->WindowSize(), drawable);
    if (drawable == _drawableSize || drawable.x < 1 || drawable.y < 1)
        return;
    _drawableSize = drawable;
    Screen::SetSize(drawable.x, drawable.y);
}

void FrontEnd::ToggleConsole() {
    _console->Toggle();
}

bool FrontEnd::IsConsoleOpen() const {
    return _console->IsOpen();
}

void FrontEnd::OnBack() {
    if (_console->IsOpen())
        _console->SetOpen(false);
    else if (_backHandler)
        _backHandler();
}

void FrontEnd::OnReload() {
    if (_reloadHandler && !_reloadHandler())
        _console->SetOpen(true);
}

void FrontEnd::Handle(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        SyncViewSize();
    bool takenByConsole = _console->Handle(event);
    // A press the game got must also reach it when it ends over the console, and F1
    // must close the console even while one of its fields has the keyboard.
    bool release = event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP;
    bool toggle = event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1;
    if (!takenByConsole || release || toggle)
        _input->Handle(event);
}

void FrontEnd::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
}

void FrontEnd::Render() {
    SyncViewSize();
    _renderer->Render(_engine.GetScene(), Vector2(_drawableSize));
    DebugOptionsSystem* debug = _engine.GetSystem<DebugOptionsSystem>();
    _console->Draw(debug ? &debug->GetOptions() : nullptr);
}

RgbaImage FrontEnd::CaptureFrame() const {
    return _renderer->ReadPixels(Vector2(_drawableSize));
}

void FrontEnd::Present() {
    // At most one frame in flight: the previous frame must be done before this one is
    // shown. A software rasteriser would otherwise queue frames behind each other, each
    // holding its own copy of the scene, while a wait for this very frame would stop the
    // next one from being built as it draws.
    if (auto previous = static_cast<GLsync>(_previousFrame)) {
        glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, kFrameWaitNanoseconds);
        glDeleteSync(previous);
    }
    _window->Swap();
    _previousFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

}  // namespace Platform::Sdl
