// The autoplay's steering on a runner track, from hand-made observations: it heads for the
// row's best choice, and a slipped row sends it to the second choice instead (the next
// gate by worth, or the clear lane), decided once per row from its seed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RunnerPilot.h"

using Brisa::App::RunnerPilot;
using Brisa::Runner::SeenGate;
using Brisa::Runner::StatType;
using Brisa::Runner::TrackObservation;

namespace {

// With the default half width, gates at -2.75 and 2.75 span 0.25 to 5.25 on either side and nearly
// fill a road from -5.5 to 5.5. A half width of 2 at the centre leaves 3.5 free on each side.
SeenGate Gate(float x, float z, StatType type, float amount, float halfWidth = 2.5f) {
    SeenGate gate;
    gate.position = {x, 0, z};
    gate.halfWidth = halfWidth;
    gate.statType = type;
    gate.amount = amount;
    gate.shownText = std::to_string(static_cast<int>(amount));
    gate.canTrigger = true;
    return gate;
}

// The car stands at z 0, so a gate at z 30 is 30 ahead and within the attack range of 40.
TrackObservation CarBefore(std::vector<SeenGate> row, float carX = 0.0f) {
    TrackObservation seen;
    seen.hasPlayer = seen.isDriving = true;
    seen.carPosition = {carX, 0, 0};
    seen.leftBoundary = -5.5f;
    seen.rightBoundary = 5.5f;
    seen.movementSpeed = 14;
    seen.attackRange = 40;
    seen.weaponLevel = seen.carLevel = 1;
    seen.gatesAhead = std::move(row);
    return seen;
}

}  // namespace

TEST(RunnerPilot, ASlippedRowTakesTheSecondChoice) {
    struct Case {
        const char* name;
        std::vector<SeenGate> row;
        // Only the side of the car on which these lie is checked, so -5.5, the left boundary,
        // stands for heading left.
        float best, second;  // where the car heads without and with a slip
    };
    const std::vector<Case> cases = {
        {"two good gates: the lesser one",
         {Gate(-2.75f, 30, StatType::AttackSpeed, 20), Gate(2.75f, 30, StatType::AttackRange, 5)},
         -2.75f,
         2.75f},
        {"one good gate with lanes beside it: the clear lane",
         {Gate(0, 30, StatType::AttackRange, 10, 2.0f)},
         0.0f,
         -5.5f},
        {"only bad gates: the least bad one instead of the clear lane",
         {Gate(0, 30, StatType::MovementSpeed, -1, 2.0f)},
         -5.5f,
         0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts on both sides of the targets, and never exactly on one. For a best gate at -2.75,
        // the car at -4 must go right and the cars at 0.5 and 4 must go left.
        for (const float carX : {-4.0f, 0.5f, 4.0f}) {
            const TrackObservation seen = CarBefore(c.row, carX);
            // Slip chances of 0 and 1 settle the outcome whatever the seed draws.
            RunnerPilot steady(7, 0.0f), slipping(7, 1.0f);
            const auto heading = [carX](float step, float target) {
                return target == carX || (step > 0) == (target > carX);
            };
            EXPECT_TRUE(heading(steady.Steer(seen), c.best)) << "car at " << carX;
            // A second call on the same row must keep to the choice, and without slips it equals
            // the static NextStep, which takes no seed.
            EXPECT_EQ(steady.Steer(seen), RunnerPilot::NextStep(seen));
            EXPECT_TRUE(heading(slipping.Steer(seen), c.second)) << "car at " << carX;
        }
    }
}

TEST(RunnerPilot, EachRowDrawsItsSlipOnceAndTheSeedRepeatsThem) {
    // Twelve rows, each watched for a few frames as the car comes closer.
    auto decisions = [](std::uint32_t seed) {
        RunnerPilot pilot(seed, 0.5f);
        std::string slips;
        for (int row = 0; row < 12; ++row) {
            // Rows lie at z 40, 80 and so on up to 480, so the pilot meets each one as a new row.
            const float z = 40.0f * static_cast<float>(row + 1);
            std::vector<SeenGate> gates = {Gate(-2.75f, z, StatType::AttackSpeed, 20),
                                           Gate(2.75f, z, StatType::AttackRange, 5)};
            char first = 0;
            // For the row at z 40 the car is seen at 10, 15, 20, 25, 30 and 35: six frames, all
            // before the gates.
            for (float carZ = z - 30; carZ < z - 1; carZ += 5) {
                TrackObservation seen = CarBefore(gates);
                seen.carPosition.z = carZ;
                // The car stays at x 0 between the better gate on the left and the lesser one on
                // the right, so a step to the right means the row slipped.
                const char decision = pilot.Steer(seen) > 0 ? 'S' : '-';
                // Zero marks a row not yet decided; the first frame sets the letter that the later
                // frames must match.
                if (!first)
                    first = decision;
                EXPECT_EQ(decision, first) << "row " << row << " changed its mind";
            }
            slips += first;
        }
        return slips;
    };
    const std::string run = decisions(11);
    EXPECT_EQ(run, decisions(11));
    // Both letters must occur, since a pilot that always or never slipped would also repeat itself
    // and pass the check above.
    EXPECT_NE(run.find('S'), std::string::npos) << run;
    EXPECT_NE(run.find('-'), std::string::npos) << run;
    EXPECT_NE(run, decisions(12)) << "another seed, other slips";
}
