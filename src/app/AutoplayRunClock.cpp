/*
 * Stores a run's start and end times from two events and subtracts them on request. While the run
 * lasts, Seconds reads the current time instead of the stored end, so no update per frame is
 * needed.
 */
#include "app/AutoplayRunClock.h"

#include <fmt/format.h>

#include <utility>

#include "platform/core/Time.h"
#include "runner/controllers/InLevelController.h"

namespace Brisa::App {

RunClock::RunClock() {
    _startedToken = Runner::InLevelController::GameStarted.Add([this] {
        _running = _started = true;
        _startedAt = Platform::Time::CurrentTimeAsDouble();
    });
    _endedToken = Runner::InLevelController::GameEnded.Add([this](bool) {
        // An end that comes without a running start, or a second end, leaves the stored time as it
        // was.
        if (_running)
            _endedAt = Platform::Time::CurrentTimeAsDouble();
        _running = false;
    });
}

RunClock::~RunClock() {
    Runner::InLevelController::GameStarted.Remove(std::exchange(_startedToken, 0));
    Runner::InLevelController::GameEnded.Remove(std::exchange(_endedToken, 0));
}

void RunClock::Reset() {
    _running = _started = false;
    _startedAt = _endedAt = 0;
}

double RunClock::Seconds() const {
    if (!_started)
        return 0;
    return (_running ? Platform::Time::CurrentTimeAsDouble() : _endedAt) - _startedAt;
}

std::string RunClock::Describe(double seconds) {
    return fmt::format("run time {:.1f} s", seconds);
}

}  // namespace Brisa::App
