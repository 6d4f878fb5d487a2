#pragma once
// The autoplay driver: plays the game the way a player would, for the headless soak and the
// end-to-end tests. It acts only through the UI event system's pointer input (pointer down,
// move and up at screen points, queued for the next frame) and decides from what is on
// screen:
//   - the upgrade popup is open: buy the cheapest upgrade whose buy button can be pressed,
//     one press at a time; when none can, press the popup's other button (close);
//   - another popup is open: press its first button that can be pressed; a popup that
//     takes no pointer (no image of it is a raycast target, as the leaderboard while its
//     climb plays) does not stop the steering of a run under it;
//   - the in-game panel is shown and the running level has not been tapped yet: press the
//     drag-race button when it can be pressed (a runner level's start screen, the race
//     unlocked), else the full-screen input catcher. In a runner level the finger stays
//     down and steers (RunnerPilot) every frame until the level ends; when it nears a
//     screen edge it is lifted and put down again in the middle the next frame. Other
//     levels get a tap: in a drag race it starts the countdown, and from the start on the
//     catcher is tapped whenever the DragPilot says a shift is due (no reaction delay);
//   - another panel is shown (the game over panel): press its first button that can be
//     pressed (the claim button of either layout), once; then wait for the next level.
// A tutorial hand is followed like a player follows it (AutoplayTutorial.h): outside a
// runner level a tap hand gets a press where it presses (or on what a focus lets through),
// a drag hand a short drag from where it starts; in a runner level, where the finger is
// held, a drag hand makes the finger move until a drag begins, lifting and pressing again
// first when the held finger was already dragging before the hand appeared.
// A button can be pressed when it is active, enabled and interactable and the UI's top
// target at its centre is the button itself (so nothing covers it: not the crossfade, not
// a popup); the catcher is pressed at the first of a few points where it is the top target.
// A player needs a moment to react: a target is acted on once it has been on screen for
// `reactionFrames` frames in a row, plus a seeded 0 … `reactionJitterFrames` more drawn
// afresh for each target but a buy button (tapped again and again at the plain pace); on
// the game over panel the player also watches the gauge for a seeded moment of up to
// `gaugeWatchFrames` (one back-and-forth of its needle), so the needle is caught anywhere
// on its path and the multiplier differs from seed to seed. A pressed button other than a
// buy button is not pressed again until it has gone away or could not be pressed for a
// frame. Steering has no delay; its slips are the RunnerPilot's, at `steeringSlipChance`
// per gate row.
//
// Reports. A level counts as finished when the game over panel's button is pressed; its
// line is written when the next level starts (by then the reward is credited), through
// `printLine`:
//     level 3 (Levels/Level_Canyon): won, reward 150 x3, currency 40 -> 490,
//         upgrades bought: Weapon 2, AttackSpeed 2; gates: MovementSpeed +2, weapon 2;
//         coins picked up 3, currency from coins 6, blocks destroyed 5; pieces:
//         experience +185, car level-ups 2, 3; final stats: speed 16, range 45, weapon 2,
//         car 3; run time 31.4 s
// (one line), where the multiplier is the credited amount over the reward, the upgrades
// are those bought in the popup before that game over panel, the gates and stats are
// those of the runner car at the end of the run, the coins are the end zone's coins the
// car drove over and the currency they paid (the run's own earnings: a coin pays the
// income upgrade's value, which no purchase changes during a run, so the count is the
// earnings over that value), the pieces part is the experience scrap car pieces paid
// during the run and the car levels reached meanwhile (PieceExperienceTally), and the run
// time is the game time from the first tap to the run's end (RunClock).
// A drag race's line reads
//     level 10, drag race 1 (Levels/DragLevels/Level_Sunset): won, reward 5000 x2,
//         currency 812 -> 10812, upgrades bought: Income 4; shifts: Early 1, Bad 1,
//         Perfect 2, Late 0; drag level after 2
// with the shifts the gauge judged during the race, by type, and DragLevel once the race
// is paid. With `levels` > 0 the engine is asked to quit once that many lines are written.
//
// Add it to the engine after BootGame: engine.AddSystem<AutoplayDriver>(settings). It
// decides at the end of each frame. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "app/AutoplayPieces.h"
#include "app/AutoplayRunClock.h"
#include "app/DragPilot.h"
#include "app/RunnerPilot.h"
#include "framework/utils/Event.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/math/Random.h"
#include "progression/UpgradeType.h"
#include "runner/views/TrackObservation.h"

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform

namespace Brisa::Game {
class LevelBehaviour;
class UpgradeElement;
}  // namespace Brisa::Game

namespace Brisa::App {

struct AutoplaySettings {
    // Stop (Engine::Quit) after this many finished levels; 0 plays on.
    int levels = 0;
    int reactionFrames = 12;
    std::function<void(const std::string&)> printLine;
    // Seeds the drag pilot's choice of shifts, the runner pilot's slips and the reactions.
    std::uint32_t seed = Platform::Rand::DefaultSeed;
    int reactionJitterFrames = 6;
    int gaugeWatchFrames = 72;
    float steeringSlipChance = 0.15f;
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
    std::vector<std::string> upgradesBought;
    bool isRunner = false;
    std::vector<std::string> gatesTaken;
    int coinsPickedUp = 0;
    int currencyFromCoins = 0;
    float pieceExperience = 0;
    std::vector<int> carLevelUps;
    Runner::TrackObservation finalStats;
    double runSeconds = 0;
    DragPilot::Tally shifts{};
    int dragLevelAfter = 0;

    // The credited amount over the reward (1 when nothing was to be paid).
    int Multiplier() const;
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
        // A buy button may be pressed again as long as it can be pressed.
        bool isPurchase = false;
        // Press, move far enough for a drag to begin, and lift (a tutorial hand's drag).
        bool isDrag = false;
        bool IsSet() const { return object.IsAlive(); }
    };

    struct Finger {
        bool down = false;
        bool pressAgain = false;
        Platform::Vector2 point{0, 0};
    };

    Target ChooseTarget();
    // The frames to wait before acting on a target that has just come on screen.
    int DrawReactionFrames(const Target& target);
    Target PressableButtonIn(Platform::GameObject& view);
    Target CheapestUpgradeIn(Platform::GameObject& popup);
    bool CanPressNow(const Platform::Button& button, Platform::Vector2& centre) const;
    Game::LevelBehaviour* RunningLevel() const;
    bool SteerRunnerLevel();
    void PutFingerDown(const Platform::Vector2& point);
    void LiftFinger();
    Target CatcherTap() const;
    // The catcher at the first candidate point where it is the top target.
    Target CatcherPoint() const;
    // AutoplayDrag.cpp: the drag-race button while it can be pressed; the shift taps.
    Target TransitionTarget() const;
    void DriveDragRace();
    void OnDragRaceStarted();
    // AutoplayTutorial.cpp: the tutorial hand's target and its drag gesture.
    Target TutorialHandTarget() const;
    bool AnswerTutorialDrag();
    void SwipeAt(const Platform::Vector2& point);
    bool IsTopTarget(const Platform::GameObject& object, const Platform::Vector2& point) const;
    void Act(const Target& target);
    void RememberFinishingLevel();
    void OnLevelStarted();
    void OnUpgradeBought(Game::UpgradeType type);

    AutoplaySettings _settings;
    Target _watched;
    int _watchedFrames = 0;
    int _reactionFrames = 0;
    Platform::Random _reactions;
    Platform::Ref<Platform::Button> _lastPressed;
    Platform::Ref<Platform::Object> _tappedLevel;
    bool _hasFinishingLevel = false;
    FinishedLevel _finishing;
    std::vector<FinishedLevel> _finished;
    TillerUtils::EventToken _startedToken = 0;
    TillerUtils::EventToken _upgradeToken = 0;
    std::vector<std::string> _upgradesBought;
    Finger _finger;
    RunnerPilot _pilot;
    DragPilot _dragPilot;
    Runner::TrackObserver _observer;
    Runner::TrackObservation _seen;  // this frame's, kept for its lists' storage
    // Scratch for the look-ups in views, kept for its storage.
    std::vector<Platform::Button*> _buttons;
    std::vector<Game::UpgradeElement*> _upgradeRows;
    Platform::Ref<Platform::Object> _steeredLevel;
    Runner::TrackObservation _lastSeen;
    PieceExperienceTally _pieces;
    RunClock _runClock;
    int _currencyAtLevelStart = 0;
    int _currencyDuringRun = 0;
    int _coinValueDuringRun = 0;
};

}  // namespace Brisa::App
