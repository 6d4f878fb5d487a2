#pragma once
// The autoplay's hands in a drag race: when to tap to shift, and a tally of the shifts the
// gauge judged.
//
// Policy, per gear: a seeded draw picks the shift to aim for and the needle deflection to
// tap at (B: where the good zone starts, G: its width, M: the end of the scale):
//   Perfect   62 %   B + 0.571·G (the middle of the perfect zone)
//   Bad       20 %   B + 0.2·G or B + 0.86·G (half each)
//   Early     10 %   0.6·B, after which the same gear draws again without Early
//   Late       8 %   halfway between B + G and M (or the automatic shift at the top)
// It taps when the rising needle will have reached the aim by the time the tap lands (one
// frame later, at the speed it rose this frame). It never taps while the needle falls back
// after a shift. The same seed gives the same draws.
//
// Counting: Watch(gauge) follows the gauge's ShiftedGear from then on; shifts count until
// the player's car crosses the finish line, and Reset() starts a new race's tally.

#include <array>
#include <cstdint>
#include <string>

#include "drag/ShiftController.h"
#include "drag/ShiftType.h"
#include "framework/utils/Event.h"
#include "platform/core/Object.h"
#include "platform/math/Random.h"

namespace Brisa::App {

class DragPilot {
public:
    using Tally = std::array<int, 4>;  // by ShiftType value

    explicit DragPilot(std::uint32_t seed);
    ~DragPilot();
    DragPilot(const DragPilot&) = delete;
    DragPilot& operator=(const DragPilot&) = delete;

    // Starts a new race: new aims, an empty tally; follows `gauge` (if not yet).
    void Reset(Game::ShiftController* gauge);
    // True when a tap now shifts as planned. Call once per frame while the race runs.
    bool ShouldTap(const Game::ShiftController& gauge);

    Game::ShiftController* Gauge() const { return _gauge.Get(); }
    const Tally& Shifts() const { return _shifts; }
    // "Early 1, Bad 0, Perfect 3, Late 1".
    static std::string Summary(const Tally& shifts);

private:
    enum class Aim { Perfect, BadLow, BadHigh, Early, Late };

    Aim Draw(bool allowEarly);
    static float AimAngle(Aim aim, const Game::ShiftController& gauge);
    void Plan(int gear, bool allowEarly, const Game::ShiftController& gauge);
    void Unwatch();

    Platform::Random _random;
    Platform::Ref<Game::ShiftController> _gauge;
    TillerUtils::EventToken _shiftedToken = 0;
    TillerUtils::EventToken _finishToken = 0;
    bool _raceOver = false;
    int _plannedGear = 0;
    Aim _aim = Aim::Perfect;
    float _aimAngle = 0.0f;
    float _lastDeflection = 0.0f;
    Tally _shifts{};
};

}  // namespace Brisa::App
