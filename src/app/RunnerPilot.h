#pragma once
// The autoplay's hands on a runner level: it decides how far the finger moves each frame
// and keeps a log of the gates the car drove through.
//
// Policy: among the gates of the nearest row ahead that can still be triggered or are
// locked (gates within 0.5 units of the nearest one's z form the row), steer toward the
// one with the greatest worth; when none is worth anything (every gate would hurt), steer
// to a lane where the car touches none of them: the left edge, the right edge or the
// middle, in that order. Past the last gate, in front of the end zone's wall, it lines up
// with the column of blocks ahead with the least health in total, the nearest one of equal
// columns (the observation's block columns; destroyed blocks count 0), to shoot a way
// through. The finger moves (target x − car x) × 120 pixels per frame, at
// most `MaxStepPixels` either way, which turns into at most 1/6 unit of swerve per frame
// at 60 frames per second.
//
// Worth, in rough units: a car gate 50 when it raises the car level, else 0; a weapon
// gate 10 per weapon level above the car's; fire rate half its amount, range its amount,
// speed three times its amount (the car is paid for distance). A gate behind a lock is
// worth half of that while it is more than 20 units ahead (time to shoot the lock down;
// the car aims at it and so shoots the lock), and nothing closer.
//
// Slips: a player misjudges a row now and then. Each new row ahead draws, with the seeded
// chance given at construction, whether this row is a slip; on a slip the pilot steers to
// the row's second choice instead of its best: the options are the row's gates by worth
// and the clear lane (worth 0), so a slip takes the next-best gate, or misses the only
// good one, or drives through a bad gate where keeping clear was best. The static
// NextStep steers without slips; Steer is this pilot's hand. The same seed gives the same
// slips.
//
// Taken gates: a gate the previous observation held that could still be triggered, lay
// ahead of the car's rear and is gone from the next one was driven through (used gates
// vanish); the log names it by its stat and its label text ("MovementSpeed +2",
// "weapon 3", "car 4").

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Random.h"
#include "runner/views/TrackObservation.h"

namespace Brisa::App {

class RunnerPilot {
public:
    static constexpr float MaxStepPixels = 20.0f;
    static constexpr float PixelsPerUnit = 120.0f;

    // `slipChance` per row, 0 … 1 (0: never slips).
    explicit RunnerPilot(std::uint32_t seed = Platform::Rand::DefaultSeed, float slipChance = 0.0f);

    // Pixels the finger moves right (negative: left) this frame, without slips.
    static float NextStep(const Runner::TrackObservation& seen);
    static float Worth(const Runner::SeenGate& gate, const Runner::TrackObservation& seen);
    // This pilot's step this frame: NextStep's, or the second choice on a slipped row.
    float Steer(const Runner::TrackObservation& seen);

    // Compares with the previous observation and logs the gates taken since. Allocates
    // nothing once its lists have grown to a level's size (they keep their storage
    // across Reset).
    void Observe(const Runner::TrackObservation& seen);
    // A new level: forgets the taken gates and the row it was judging.
    void Reset();
    // The log, described.
    std::vector<std::string> GatesTaken() const;

private:
    static float TargetX(const Runner::TrackObservation& seen);
    static float WeakestColumnX(const Runner::TrackObservation& seen);
    static float ClearLane(const Runner::TrackObservation& seen);
    static float SecondChoiceX(const Runner::TrackObservation& seen);
    static float StepToward(float targetX, const Runner::TrackObservation& seen);

    std::vector<Runner::SeenGate> _previous;
    std::vector<Runner::SeenGate> _taken;
    Platform::Random _random;
    float _slipChance = 0.0f;
    bool _hasRow = false;
    float _rowZ = 0.0f;
    bool _slipsThisRow = false;
};

}  // namespace Brisa::App
