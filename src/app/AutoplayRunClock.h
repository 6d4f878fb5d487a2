#pragma once
// The game time of one autoplayed run, for the run line: scaled seconds from the run's
// first tap (GameStarted) to its end (GameEnded: the finish line crossed, or the car
// stopped by a block), so a level's length reads the same at any frame rate or --speed.
//
//     run time 31.4 s
//
// It listens for as long as it lives. Main thread only.

#include <string>

#include "framework/utils/Event.h"

namespace Brisa::App {

class RunClock {
public:
    RunClock();
    ~RunClock();
    RunClock(const RunClock&) = delete;
    RunClock& operator=(const RunClock&) = delete;

    // Forgets the last run (at each level start).
    void Reset();
    // The run's length so far: up to now while it runs, 0 before its first tap.
    double Seconds() const;

    static std::string Describe(double seconds);

private:
    bool _running = false;
    bool _started = false;
    double _startedAt = 0;
    double _endedAt = 0;
    TillerUtils::EventToken _startedToken = 0;
    TillerUtils::EventToken _endedToken = 0;
};

}  // namespace Brisa::App
