#pragma once
// One session of the shipped game in this process, as the binary runs it: BootGame on a
// data directory with the real assets, stepped by hand at 1/60 s, optionally drawn in a
// real window of the offscreen driver. Sessions must not overlap (one engine at a time);
// every static of the game is forgotten before and after, as between two launches.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameBoot.h"
#include "drag/DragTestSupport.h"
#include "flow/level/LevelTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/OffscreenGl.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace TestSupport {

// Every static observer list of the game, emptied as at the start of a run.
inline void ResetGameStatics() {
    LevelTestSupport::ResetStatics();
    DragTest::ResetDragStatics();
}

class GameSession {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // With a window (`windowSize` > 0), the front-end opens before the game boots, as in the
    // binary; Window() is null when this machine has no offscreen GL.
    explicit GameSession(const std::filesystem::path& dataDir, glm::ivec2 windowSize = {0, 0})
        : _previousRoot(Platform::Resources::Root()) {
        ResetGameStatics();
        if (windowSize.x > 0)
            _window = OpenOffscreenFrontEnd(_engine, windowSize.x, windowSize.y);
        _root = Brisa::App::BootGame(_engine, dataDir, nullptr, BRISA_ASSETS_DIR);
        if (_window)
            Brisa::App::ConnectGameKeys(*_window);
    }
    ~GameSession() {
        _engine.Shutdown();
        _window.reset();
        Platform::Screen::ResetToDefaults();
        Platform::Resources::SetRoot(_previousRoot);
        ResetGameStatics();
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Platform::GameObject* Root() const { return _root; }
    Platform::Engine& Engine() { return _engine; }
    Platform::Sdl::FrontEnd* Window() const { return _window.get(); }
    const Platform::ScopedLogCapture& Log() const { return _log; }

    // Steps whole seconds of frames (pumping the window's events first, as the binary does).
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            if (_window)
                _window->PumpEvents();
            _engine.Step(kFrame);
        }
    }
    Platform::GameObject& Find(const std::string& path) const {
        Platform::Transform* found = _root->GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GetGameObject();
    }
    template <typename T>
    T& Get(const std::string& path) const {
        T* component = Find(path).GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    // A finger taps the middle of the UI object at `path`.
    void Tap(const std::string& path) {
        auto& rect = static_cast<Platform::RectTransform&>(Find(path).GetTransform());
        const Platform::Vector2 centre = rect.GetScreenRect().Center();
        Platform::EventSystem::Instance()->PointerDown(0, centre);
        _engine.Step(kFrame);
        Platform::EventSystem::Instance()->PointerUp(0, centre);
        _engine.Step(kFrame);
    }

private:
    std::filesystem::path _previousRoot;
    Platform::ScopedLogCapture _log;
    Platform::Engine _engine;
    std::unique_ptr<Platform::Sdl::FrontEnd> _window;
    Platform::GameObject* _root = nullptr;
};

}  // namespace TestSupport
