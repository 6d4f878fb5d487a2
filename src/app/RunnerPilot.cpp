#include "app/RunnerPilot.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Brisa::App {
namespace {

using Runner::SeenGate;
using Runner::StatType;
using Runner::TrackObservation;

constexpr float kRowDepth = 0.5f;
constexpr float kHalfCarWidth = 0.9f;
constexpr float kSameSpot = 0.01f;
constexpr float kLockShootingDistance = 20.0f;

std::vector<SeenGate> NearestRow(const TrackObservation& seen) {
    std::vector<SeenGate> row;
    for (const SeenGate& gate : seen.gatesAhead) {
        if (gate.canTrigger &&
            (row.empty() || gate.position.z < row.front().position.z + kRowDepth))
            row.push_back(gate);
    }
    return row;
}

bool SameGate(const SeenGate& a, const SeenGate& b) {
    return std::fabs(a.position.x - b.position.x) < kSameSpot &&
           std::fabs(a.position.z - b.position.z) < kSameSpot;
}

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
    if (gate.isLocked) {
        SeenGate open = gate;
        open.isLocked = false;
        const bool timeToShoot = gate.position.z - seen.carPosition.z > kLockShootingDistance;
        return timeToShoot ? 0.5f * Worth(open, seen) : 0.0f;
    }
    if (gate.isCarGate)
        return gate.amount > static_cast<float>(seen.carLevel) ? 50.0f : 0.0f;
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
    std::vector<std::pair<float, float>> columns;  // x, total health
    for (const Runner::SeenBlock& block : seen.blocksAhead) {
        auto column = std::find_if(columns.begin(), columns.end(), [&block](const auto& c) {
            return std::fabs(c.first - block.position.x) < kRowDepth;
        });
        if (column == columns.end())
            columns.emplace_back(block.position.x, block.health);
        else
            column->second += block.health;
    }
    auto weakest =
        std::min_element(columns.begin(), columns.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return weakest == columns.end() ? seen.carPosition.x : weakest->first;
}

float RunnerPilot::TargetX(const TrackObservation& seen) {
    const std::vector<SeenGate> row = NearestRow(seen);
    if (row.empty())
        return WeakestColumnX(seen);
    float targetX = seen.carPosition.x;
    float bestWorth = 0;
    for (const SeenGate& gate : row) {
        const float worth = Worth(gate, seen);
        if (worth > bestWorth) {
            bestWorth = worth;
            targetX = gate.position.x;
        }
    }
    if (bestWorth <= 0 && !row.empty())
        targetX = ClearLane(row, seen);
    return targetX;
}

float RunnerPilot::ClearLane(const std::vector<SeenGate>& row, const TrackObservation& seen) {
    for (float x : {seen.leftBoundary, seen.rightBoundary, 0.0f}) {
        const bool touches = std::any_of(row.begin(), row.end(), [x](const SeenGate& gate) {
            return std::fabs(x - gate.position.x) < gate.halfWidth + kHalfCarWidth;
        });
        if (!touches)
            return x;
    }
    return seen.carPosition.x;
}

float RunnerPilot::SecondChoiceX(const std::vector<SeenGate>& row, const TrackObservation& seen) {
    struct Choice {
        float x;
        float worth;
    };
    std::vector<Choice> choices{{ClearLane(row, seen), 0.0f}};
    for (const SeenGate& gate : row)
        choices.push_back({gate.position.x, Worth(gate, seen)});
    // The clear lane comes first, so it wins ties with gates worth nothing, as in TargetX.
    std::stable_sort(choices.begin(), choices.end(),
                     [](const Choice& a, const Choice& b) { return a.worth > b.worth; });
    return choices[choices.size() > 1 ? 1 : 0].x;
}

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
    const std::vector<SeenGate> row = NearestRow(seen);
    if (row.empty())
        return NextStep(seen);
    const float rowZ = row.front().position.z;
    if (!_hasRow || std::fabs(rowZ - _rowZ) > kRowDepth) {
        _hasRow = true;
        _rowZ = rowZ;
        _slipsThisRow = _slipChance > 0.0f && _random.Value() < _slipChance;
    }
    return _slipsThisRow ? StepToward(SecondChoiceX(row, seen), seen) : NextStep(seen);
}

void RunnerPilot::Observe(const TrackObservation& seen) {
    const float rear = seen.carPosition.z - 1.0f;
    for (const SeenGate& before : _previous) {
        if (!before.canTrigger || before.position.z <= rear)
            continue;
        const bool stillThere =
            std::any_of(seen.gatesAhead.begin(), seen.gatesAhead.end(),
                        [&before](const SeenGate& now) { return SameGate(before, now); });
        if (!stillThere)
            _gatesTaken.push_back(Describe(before));
    }
    _previous = seen.gatesAhead;
}

void RunnerPilot::Reset() {
    _previous.clear();
    _gatesTaken.clear();
    _hasRow = false;
}

}  // namespace Brisa::App
