#pragma once
// RaceController: runs one drag race, from the first tap to the finish line.
//   - Its first frame subscribes to the input's PointerDown and to the finish line's
//     PlayerPassedLine (both removed when it is destroyed).
//   - The first tap unsubscribes from PointerDown and, 0.5 s later on real time, calls
//     StartRaceCountdown: TimeToStartChanged(3) at once; then, one frame later, every 1.5 s
//     of game time TimeToStartChanged(2), (1), (0) and with the 0 RaceStarted, which starts
//     both cars. So 3 shows 0.5 s after the tap and "GO!" 4.5 s after the 3. The countdown
//     runs once per race: later taps and calls change nothing.
//   - PlayerPassedLine(playerWon) raises RaceCompleted and ends the level the race belongs
//     to (the LevelBehaviour above it) with LevelComplete(playerWon, 1.5).
// The three lists are static; a race lives in a drag level, one at a time.
//
// No editor fields.

#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/routines/Routine.h"

namespace Brisa::Game {

class RaceController : public Platform::Behaviour {
public:
    static constexpr int CountdownFrom = 3;
    static constexpr float DelayAfterTap = 0.5f;
    static constexpr float SecondsPerCount = 1.5f;
    static constexpr float LevelCompleteDelay = 1.5f;

    static inline TillerUtils::Event<int> TimeToStartChanged;
    static inline TillerUtils::Event<> RaceStarted;
    static inline TillerUtils::Event<> RaceCompleted;

    void StartRaceCountdown();
    int TimeLeftToStart() const { return _timeLeftToStart; }
    bool HasCountdownStarted() const { return _countdownStarted; }

    void Start() override;
    void OnDestroy() override;

private:
    void OnPointerDown();
    void OnPlayerPassedLine(bool playerWon);
    void Unsubscribe();
    Platform::Routine Countdown();

    int _timeLeftToStart = CountdownFrom;
    bool _countdownStarted = false;
    bool _tapped = false;
    TillerUtils::EventToken _pointerDownToken = 0;
    TillerUtils::EventToken _passedLineToken = 0;
};

inline const Platform::ComponentType<RaceController> kRaceControllerComponentType{"RaceController"};

}  // namespace Brisa::Game
