/*
 * Turns each track observation into a sideways finger step, and separately logs the gates driven
 * through. Steer finds the nearest row, decides once per row whether to slip, picks a target x and
 * scales the distance to it into pixels. Observe compares successive observations and shares no
 * state with steering. Reset clears both sides between levels.
 */
#include "app/RunnerPilot.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Brisa::App {
namespace {

using Runner::SeenGate;
using Runner::StatType;
using Runner::TrackObservation;

// Used both to group gates into a row and, in Steer, to tell a new row from the one already
// judged.
constexpr float kRowDepth = 0.5f;
constexpr float kHalfCarWidth = 0.9f;
constexpr float kSameSpot = 0.01f;
constexpr float kLockShootingDistance = 20.0f;

// Calls visit(gate) for each gate of the nearest row ahead that can still be triggered,
// nearest first; returns whether there was one.
template <typename Visit>
bool ForEachInNearestRow(const TrackObservation& seen, Visit&& visit) {
    // Relies on gatesAhead being sorted nearest first, as the first gate that can trigger fixes
    // the row. With that gate at z 30, one at 30.4 belongs to the row and one at 30.5 does not.
    const SeenGate* first = nullptr;
    for (const SeenGate& gate : seen.gatesAhead) {
        if (!gate.canTrigger)
            continue;
        if (!first)
            first = &gate;
        else if (gate.position.z >= first->position.z + kRowDepth)
            continue;
        visit(gate);
    }
    return first != nullptr;
}

// Position serves as a gate's identity between two observations; the tolerance absorbs float
// noise.
bool SameGate(const SeenGate& a, const SeenGate& b) {
    return std::fabs(a.position.x - b.position.x) < kSameSpot &&
           std::fabs(a.position.z - b.position.z) < kSameSpot;
}

// Label text may hold line breaks; "+2\n Speed" becomes "+2 Speed", which keeps a log entry on one
// line.
std::string FoldWhitespace(const std::string& text) {
    std::istringstream words(text);
    std::string word, folded;
    while (words >> word)
        folded += (folded.empty() ? "" : " ") + word;
    return folded;
}

// "MovementSpeed +2", "weapon 3", "car 4".
std::string Describe(const SeenGate& gate) {
    const std::string shown = FoldWhitespace(gate.shownText);
    if (gate.isCarGate)
        return "car " + shown;
    if (gate.isWeaponGate)
        return "weapon " + shown;
    return std::string(Runner::ToString(gate.statType)) + " " + shown;
}

}  // namespace

float RunnerPilot::Worth(const SeenGate& gate, const TrackObservation& seen) {
    // Handled first, on an unlocked copy, so the recursion goes one level deep. A locked speed
    // gate of +2 is worth 0.5 × 6 = 3 at 30 units ahead and 0 at 15.
    if (gate.isLocked) {
        SeenGate open = gate;
        open.isLocked = false;
        const bool timeToShoot = gate.position.z - seen.carPosition.z > kLockShootingDistance;
        return timeToShoot ? 0.5f * Worth(open, seen) : 0.0f;
    }
    if (gate.isCarGate)
        return gate.amount > static_cast<float>(seen.carLevel) ? 50.0f : 0.0f;
    // Goes negative for a weapon below the car's: level 2 against 3 gives -10, so the pilot avoids
    // it.
    if (gate.isWeaponGate)
        return (gate.amount - static_cast<float>(seen.weaponLevel)) * 10.0f;
    switch (gate.statType) {
        case StatType::AttackSpeed:
            return gate.amount * 0.5f;
        case StatType::AttackRange:
            return gate.amount;
        default:
            return gate.amount * 3.0f;
    }
}

float RunnerPilot::WeakestColumnX(const TrackObservation& seen) {
    auto weakest = std::min_element(seen.blockColumns.begin(), seen.blockColumns.end(),
                                    [](const Runner::SeenColumn& a, const Runner::SeenColumn& b) {
                                        return a.health < b.health;
                                    });
    // With no columns the target is the car's own x, which makes the step zero.
    return weakest == seen.blockColumns.end() ? seen.carPosition.x : weakest->x;
}

float RunnerPilot::TargetX(const TrackObservation& seen) {
    float targetX = seen.carPosition.x;
    // Starting at 0 with a strict comparison means a worthless or harmful gate is never the
    // target, and the first of equals wins.
    float bestWorth = 0;
    const bool hasRow = ForEachInNearestRow(seen, [&](const SeenGate& gate) {
        const float worth = Worth(gate, seen);
        if (worth > bestWorth) {
            bestWorth = worth;
            targetX = gate.position.x;
        }
    });
    if (!hasRow)
        return WeakestColumnX(seen);
    return bestWorth <= 0 ? ClearLane(seen) : targetX;
}

// Call this only when a row exists; without one nothing touches and the left edge would be
// returned. If all three lanes are blocked, the car holds its x.
float RunnerPilot::ClearLane(const TrackObservation& seen) {
    for (float x : {seen.leftBoundary, seen.rightBoundary, 0.0f}) {
        bool touches = false;
        ForEachInNearestRow(seen, [&](const SeenGate& gate) {
            // A gate with half width 1.5 needs the car's centre at least 1.5 + 0.9 = 2.4 units
            // away.
            touches = touches || std::fabs(x - gate.position.x) < gate.halfWidth + kHalfCarWidth;
        });
        if (!touches)
            return x;
    }
    return seen.carPosition.x;
}

float RunnerPilot::SecondChoiceX(const TrackObservation& seen) {
    // The choices in order, the clear lane first, so that it wins ties with gates worth
    // nothing, as in TargetX; the best two by worth, the earlier of equals first.
    struct Choice {
        float x = 0;
        float worth = 0;
        bool set = false;
    };
    // For gates worth 6 and 3, the 6 pushes the lane (0) down to second, then the 3 replaces it. A
    // single gate worth -6 still fills the empty second place, so a slip drives through it.
    Choice best{ClearLane(seen), 0.0f, true}, second;
    ForEachInNearestRow(seen, [&](const SeenGate& gate) {
        const Choice choice{gate.position.x, Worth(gate, seen), true};
        if (choice.worth > best.worth) {
            second = best;
            best = choice;
        } else if (!second.set || choice.worth > second.worth) {
            second = choice;
        }
    });
    return second.set ? second.x : best.x;
}

// Proportional near the target and capped far away: 0.1 units off gives 12 pixels, 0.5 units would
// give 60 and is cut to 20.
float RunnerPilot::StepToward(float targetX, const TrackObservation& seen) {
    return std::clamp((targetX - seen.carPosition.x) * PixelsPerUnit, -MaxStepPixels,
                      MaxStepPixels);
}

float RunnerPilot::NextStep(const TrackObservation& seen) {
    return StepToward(TargetX(seen), seen);
}

RunnerPilot::RunnerPilot(std::uint32_t seed, float slipChance)
    : _random(seed), _slipChance(slipChance) {}

float RunnerPilot::Steer(const TrackObservation& seen) {
    float rowZ = 0;
    bool nearest = true;
    const bool hasRow = ForEachInNearestRow(seen, [&](const SeenGate& gate) {
        if (nearest)
            rowZ = gate.position.z;
        nearest = false;
    });
    if (!hasRow)
        return NextStep(seen);
    // Drawing once per row keeps the choice steady; a draw each frame would make the car waver
    // between two targets.
    if (!_hasRow || std::fabs(rowZ - _rowZ) > kRowDepth) {
        _hasRow = true;
        _rowZ = rowZ;
        // A zero chance short-circuits, so no random number is consumed.
        _slipsThisRow = _slipChance > 0.0f && _random.Value() < _slipChance;
    }
    return _slipsThisRow ? StepToward(SecondChoiceX(seen), seen) : NextStep(seen);
}

void RunnerPilot::Observe(const TrackObservation& seen) {
    const float rear = seen.carPosition.z - 1.0f;
    for (const SeenGate& before : _previous) {
        // Gates behind the rear are skipped, since they drop out of view by being passed, not
        // taken.
        if (!before.canTrigger || before.position.z <= rear)
            continue;
        const bool stillThere =
            std::any_of(seen.gatesAhead.begin(), seen.gatesAhead.end(),
                        [&before](const SeenGate& now) { return SameGate(before, now); });
        if (!stillThere)
            _taken.push_back(before);
    }
    // Must come last, as the loop above still needs the old list.
    _previous = seen.gatesAhead;
}

// Leftover gates in _previous could be logged as taken at the next level's first observation. The
// random generator is not reseeded, so slips continue its sequence.
void RunnerPilot::Reset() {
    _previous.clear();
    _taken.clear();
    _hasRow = false;
}

std::vector<std::string> RunnerPilot::GatesTaken() const {
    std::vector<std::string> described;
    for (const SeenGate& gate : _taken)
        described.push_back(Describe(gate));
    return described;
}

}  // namespace Brisa::App
