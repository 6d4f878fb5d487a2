#pragma once
// The autoplay driver: plays the game the way a player would, for the headless soak and the
// end-to-end tests. It acts only through the UI event system's pointer input (a press is a
// pointer down and up at one screen point, queued for the next frame) and decides from
// what is on screen:
//   - a popup is open: press its first button that can be pressed;
//   - the in-game panel is shown and the running level has not been tapped yet: tap the
//     full-screen input catcher (this starts the level);
//   - another panel is shown (the game over panel): press its first button that can be
//     pressed.
// A button can be pressed when it is active, enabled and interactable and the UI's top
// target at its centre is the button itself (so nothing covers it: not the crossfade, not
// a popup); the catcher is tapped at the first of a few points where it is the top target.
// A player needs a moment to react: a target is acted on once it has been on screen for
// `reactionFrames` frames in a row, and a pressed button is not pressed again until it has
// gone away or could not be pressed for a frame.
//
// Reports. A level counts as finished when the game over panel's button is pressed; its
// line is written when the next level starts (by then the reward is credited), through
// `printLine`:
//     level 3 (Levels/Level_3): lost, reward 150, currency 150 -> 300
//     level 10, drag race 1 (Levels/DragLevels/Level_1): won, reward 5000, currency 10 -> 5010
// With `levels` > 0 the engine is asked to quit once that many lines are written.
//
// Add it to the engine after BootGame: engine.AddSystem<AutoplayDriver>(settings). It
// decides at the end of each frame. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "framework/utils/Event.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform

namespace Brisa::App {

struct AutoplaySettings {
    // Stop (Engine::Quit) after this many finished levels; 0 plays on.
    int levels = 0;
    int reactionFrames = 12;
    std::function<void(const std::string&)> printLine;
};

struct FinishedLevel {
    int level = 0;
    bool dragRace = false;
    int dragLevel = 0;
    std::string levelTemplate;
    bool isSuccess = false;
    int reward = 0;
    int currencyBefore = 0;
    int currencyAfter = 0;

    std::string ToLine() const;
};

class AutoplayDriver : public Platform::EngineSystem {
public:
    explicit AutoplayDriver(AutoplaySettings settings);
    ~AutoplayDriver() override;
    AutoplayDriver(const AutoplayDriver&) = delete;
    AutoplayDriver& operator=(const AutoplayDriver&) = delete;

    const std::vector<FinishedLevel>& FinishedLevels() const { return _finished; }

    void EndOfFrame() override;
    void OnShutdown() override;

private:
    struct Target {
        Platform::Ref<Platform::GameObject> object;
        Platform::Ref<Platform::Button> button;
        Platform::Vector2 point{0, 0};
        bool IsSet() const { return object.IsAlive(); }
    };

    Target ChooseTarget();
    Target PressableButtonIn(Platform::GameObject& view) const;
    Target CatcherTap() const;
    bool IsTopTarget(const Platform::GameObject& object, const Platform::Vector2& point) const;
    void Act(const Target& target);
    void RememberFinishingLevel();
    void OnLevelStarted();

    AutoplaySettings _settings;
    Target _watched;
    int _watchedFrames = 0;
    Platform::Ref<Platform::Button> _lastPressed;
    Platform::Ref<Platform::Object> _tappedLevel;
    bool _hasFinishingLevel = false;
    FinishedLevel _finishing;
    std::vector<FinishedLevel> _finished;
    TillerUtils::EventToken _startedToken = 0;
};

}  // namespace Brisa::App
