/*
 * Judges frame by frame whether to tap, and counts the shifts the gauge reports. Reset clears the
 * race state and attaches to a gauge. ShouldTap then compares the needle's movement with an aim
 * that Plan draws for each new gear. The finish-line event sets one flag that stops both tapping
 * and counting until the next Reset.
 */
#include "app/DragPilot.h"

#include <algorithm>

#include "drag/DragFinishLine.h"

namespace Brisa::App {

DragPilot::DragPilot(std::uint32_t seed) : _random(seed) {
    _finishToken = Game::DragFinishLine::PlayerPassedLine.Add([this](bool) { _raceOver = true; });
}

DragPilot::~DragPilot() {
    Unwatch();
    Game::DragFinishLine::PlayerPassedLine.Remove(_finishToken);
}

void DragPilot::Unwatch() {
    if (Game::ShiftController* gauge = _gauge.Get())
        gauge->ShiftedGear.Remove(_shiftedToken);
    // Cleared even when the gauge is already gone, since Reset takes a nonzero token as still
    // attached.
    _shiftedToken = 0;
    _gauge.Reset();
}

void DragPilot::Reset(Game::ShiftController* gauge) {
    _shifts = {};
    _raceOver = false;
    _plannedGear = 0;
    _lastDeflection = 0.0f;
    // Adding a second handler to the same gauge would count each shift twice.
    if (gauge == _gauge.Get() && _shiftedToken != 0)
        return;
    Unwatch();
    if (!gauge)
        return;
    _gauge = gauge;
    _shiftedToken = gauge->ShiftedGear.Add([this](Game::ShiftType type) {
        if (!_raceOver)
            ++_shifts[static_cast<std::size_t>(type)];
    });
}

DragPilot::Aim DragPilot::Draw(bool allowEarly) {
    const float roll = _random.Value();
    if (roll < 0.62f)
        return Aim::Perfect;
    if (roll < 0.72f)
        return Aim::BadLow;
    if (roll < 0.82f)
        return Aim::BadHigh;
    // Without Early its tenth goes to Perfect, which then has 72 %.
    if (roll < 0.92f)
        return allowEarly ? Aim::Early : Aim::Perfect;
    return Aim::Late;
}

float DragPilot::AimAngle(Aim aim, const Game::ShiftController& gauge) {
    const float b = gauge.GetGoodShiftStart();
    const float g = gauge.GetGoodShiftAngle();
    switch (aim) {
        case Aim::Perfect:
            return b + 0.571f * g;
        case Aim::BadLow:
            return b + 0.2f * g;
        case Aim::BadHigh:
            return b + 0.86f * g;
        case Aim::Early:
            return 0.6f * b;
        case Aim::Late:
            break;
    }
    // With b = 100, g = 35 and a maximum of 180, this gives (135 + 180) / 2 = 157.5.
    return (b + g + gauge.GetMaxRPM()) * 0.5f;
}

void DragPilot::Plan(int gear, bool allowEarly, const Game::ShiftController& gauge) {
    _plannedGear = gear;
    _aim = Draw(allowEarly);
    _aimAngle = AimAngle(_aim, gauge);
}

bool DragPilot::ShouldTap(const Game::ShiftController& gauge) {
    const Game::DragCarController* car = gauge.GetDragCar();
    const float deflection = gauge.GetNeedleDeflection();
    const float rise = deflection - _lastDeflection;
    // Stored before the early returns, so the rise spans one call even after frames where no tap
    // was possible.
    _lastDeflection = deflection;
    if (_raceOver || !gauge.IsShiftingActive() || !car || car->GetIsMaxGear())
        return false;
    if (car->GetCurrentGear() != _plannedGear)
        Plan(car->GetCurrentGear(), true, gauge);
    // With an aim of 100, a needle going from 90 to 95 taps now, as 95 + 5 reaches it.
    if (rise <= 0.0f || deflection + rise < _aimAngle)
        return false;
    if (_aim == Aim::Early)
        Plan(_plannedGear, false, gauge);
    return true;
}

std::string DragPilot::Summary(const Tally& shifts) {
    std::string summary;
    for (Game::ShiftType type : Game::AllShiftTypes) {
        summary += (summary.empty() ? "" : ", ") + std::string(Game::ShiftTypeName(type)) + " " +
                   std::to_string(shifts[static_cast<std::size_t>(type)]);
    }
    return summary;
}

}  // namespace Brisa::App
