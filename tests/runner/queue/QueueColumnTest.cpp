// The column of a shooting element queue: set-up, spacing, sideways move, rotation, the
// push forward and its time scale, look-ups and replacements.

#include <gtest/gtest.h>

#include <array>

#include "platform/tween/Tween.h"
#include "runner/queue/QueueTestSupport.h"

using namespace Brisa::Runner;
using Platform::Vector3;

namespace {

// The rig is spawned here but its column is still empty, so a test must call BuildQueue before it
// touches elements. The fixture keeps the rig and its queue for the whole test.
class QueueColumnTest : public QueueTest::QueueTest {
protected:
    void SetUp() override {
        QueueTest::SetUp();
        LoadQueueScene();
        rig = &SpawnRig<AutomaticAttackController>("queue/AutomaticRig");
        queue = static_cast<AutomaticQueueController*>(rig->GetQueueController());
    }
    // Takes the head and pushes the column, as one attack of either variant does.
    void TakeHeadAndPush() {
        // GetFirstElement is more than a look-up: it also moves the head to the tail. After these
        // lines the old head is the hidden last element and the former spare stands before it.
        QueueElementBase* head = queue->GetFirstElement();
        head->SetModelActive(false);
        queue->PushQueueForward();
    }
    void SetOffsets(const std::array<Offsets, 4>& offsets) {
        // Offsets go by the current place in the column, not by element, and all four elements
        // must exist.
        for (int i = 0; i < 4; ++i)
            queue->GetElementAt(i)->SetOffsets(offsets[i]);
    }
    float ColumnX() const { return queue->GetTransform().LocalPosition().x; }

    AutomaticAttackController* rig = nullptr;
    AutomaticQueueController* queue = nullptr;
};

}  // namespace

TEST_F(QueueColumnTest, IsBuiltFromThePoolAfterItsSetUpDelay) {
    queue->SetAttackRange(12);  // handed over by the car before the queue exists
    Step();
    StepSeconds(0.25f);
    EXPECT_EQ(queue->GetElementCount(), 0);
    // 0.25 s was too early and 0.35 s is enough, which brackets the set-up delay.
    StepSeconds(0.1f);
    ASSERT_EQ(queue->GetElementCount(), 4);
    const auto elements = Elements(*queue);
    // There are only three places; the fourth element is the hidden spare, whose position does not
    // matter until it grows in.
    const float z[] = {0, -2, -4};
    for (int i = 0; i < 4; ++i) {
        QueueElementBase* element = elements[i];
        EXPECT_EQ(element->GetTransform().Parent(), &queue->GetTransform()) << i;
        EXPECT_EQ(element->GetLevel(), 5) << i;
        EXPECT_EQ(element->GetRange(), 12) << i;
        EXPECT_EQ(Scale(element), 1) << i;
        EXPECT_EQ(element->GetIsModelActive(), i < 3) << "only the spare is hidden, " << i;
        if (i < 3) {
            EXPECT_EQ(element->GetTransform().LocalPosition(), Vector3(0, 0, z[i])) << i;
        }
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(QueueColumnTest, SpacesNeighboursByTheBackOfOneAndTheFrontOfTheNext) {
    BuildQueue();
    struct Case {
        const char* what;
        std::array<Offsets, 4> offsets;
        std::array<float, 4> untilIndex;
    };
    // Each triple is front, back and side. In the mixed row index 1 lies at 0.5 + 2 = 2.5, index 2
    // at 2.5 + 1 + 0.5 = 4 and index 3 at 4 + 3 + 1 = 8; the head's 9 is not used.
    const Case cases[] = {
        {"1 ahead and 1 behind", {{{1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}}}, {0, 2, 4, 6}},
        {"mixed; the head's front counts for nothing",
         {{{9, 0.5f, 0}, {2, 1, 0}, {0.5f, 3, 0}, {1, 0, 0}}},
         {0, 2.5f, 4, 8}},
    };
    for (const Case& c : cases) {
        SetOffsets(c.offsets);
        for (int index = 0; index < 4; ++index)
            EXPECT_FLOAT_EQ(queue->GetOffsetsUntilIndex(index), c.untilIndex[index]) << c.what;
    }
}

TEST_F(QueueColumnTest, MovesAsideForItsWidestElement) {
    BuildQueue();
    struct Case {
        std::array<float, 4> sides;
        float target;
    };
    // The target is the largest side offset but at least 0. The rows build on each other: the
    // second starts where the first ended, and the third brings the column back from 1.5 to 0.
    const Case cases[] = {
        {{0.5f, 1.5f, 0, 0}, 1.5f},
        {{0.5f, 1.5f, 0, 0}, 1.5f},  // already there: no tween
        {{-1, -2, -1, -1}, 0},       // never to the other side
    };
    for (const Case& c : cases) {
        std::array<Offsets, 4> offsets{};
        for (int i = 0; i < 4; ++i)
            offsets[i].sideOffset = c.sides[i];
        SetOffsets(offsets);
        const float from = ColumnX();
        queue->HandlePositionWithPlayer();
        EXPECT_EQ(Platform::Tween::IsTweening(*queue), from != c.target) << c.target;
        Step(9);  // half way, out-quad: three quarters of the way
        // Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75, so the first row is near 1.125. The
        // tolerance covers the frame in which the tween starts.
        EXPECT_NEAR(ColumnX(), from + (c.target - from) * 0.75f, 0.05f) << c.target;
        Step(10);
        EXPECT_FLOAT_EQ(ColumnX(), c.target);
    }
}

TEST_F(QueueColumnTest, GetFirstElementMovesTheHeadToTheTail) {
    BuildQueue();
    const auto before = Elements(*queue);
    EXPECT_EQ(queue->GetFirstElement(), before[0]);
    const std::vector<QueueElementBase*> rotated = {before[1], before[2], before[3], before[0]};
    EXPECT_EQ(Elements(*queue), rotated);
}

TEST_F(QueueColumnTest, PushForwardMovesTheColumnUpAndGrowsTheSpareInAtTheTail) {
    BuildQueue();
    const auto e = Elements(*queue);
    TakeHeadAndPush();
    // The former spare is now third in line, two gaps of 2 behind the front, and starts small at
    // that place instead of sliding there.
    EXPECT_EQ(LocalZ(e[3]), -4) << "the spare starts at the tail";
    EXPECT_FLOAT_EQ(Scale(e[3]), 0.1f);
    EXPECT_TRUE(e[3]->GetIsModelActive());
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(LocalZ(e[1]), 0);
    EXPECT_FLOAT_EQ(LocalZ(e[2]), -2);
    EXPECT_FLOAT_EQ(Scale(e[3]), 1);
    EXPECT_FALSE(e[0]->GetIsModelActive()) << "the old head is the new spare";
}

TEST_F(QueueColumnTest, ItsTweensRunAtTheAttackSpeed) {
    struct Case {
        float attackSpeed;
        float seconds;  // of the 0.25 s move up
    };
    // The duration is 0.25 s divided by the speed: 0.125 s at speed 2 and 0.5 s at speed 0.5.
    const Case cases[] = {{1, 0.25f}, {2, 0.125f}, {0.5f, 0.5f}};
    BuildQueue();
    for (const Case& c : cases) {
        queue->SetAttackSpeed(c.attackSpeed);
        // Every round rotates the column, so the order has to be read again.
        const auto e = Elements(*queue);
        TakeHeadAndPush();
        // At 80 percent of the expected time the move must still be short of its goal; the next
        // step brings it to 110 percent plus one frame, when it must have arrived. Together they
        // catch a wrong scale in both directions.
        StepSeconds(c.seconds * 0.8f);
        EXPECT_LT(LocalZ(e[1]), -0.01f) << c.attackSpeed;
        StepSeconds(c.seconds * 0.3f + 1 / 60.0f);
        EXPECT_FLOAT_EQ(LocalZ(e[1]), 0) << c.attackSpeed;
        // The pause lets the spare finish growing before the next push, even at the slowest speed.
        StepSeconds(1);
    }
}

TEST_F(QueueColumnTest, AtAttackSpeedZeroItStandsStillUntilTheSpeedRises) {
    BuildQueue();
    queue->SetAttackSpeed(0);
    const auto e = Elements(*queue);
    TakeHeadAndPush();
    StepSeconds(2);
    EXPECT_FLOAT_EQ(LocalZ(e[1]), -2);
    EXPECT_FLOAT_EQ(Scale(e[3]), 0.1f);
    // No second push is needed: the tweens were only standing still and now run to their end.
    queue->SetAttackSpeed(1);
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(LocalZ(e[1]), 0);
    EXPECT_FLOAT_EQ(Scale(e[3]), 1);
}

TEST_F(QueueColumnTest, TheWeakestElementIsTheFirstOfTheLowestLevel) {
    EXPECT_EQ(queue->GetWeakestElement(), nullptr) << "empty before the set-up";
    BuildQueue();
    struct Case {
        std::array<int, 4> levels;
        int weakest;
    };
    // Among equal levels the lowest index wins, so {5, 3, 3, 5} gives 1. The last row gives 3,
    // which shows that the hidden spare is considered as well.
    const Case cases[] = {{{5, 3, 3, 5}, 1}, {{5, 5, 5, 5}, 0}, {{7, 6, 5, 4}, 3}};
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i)
            queue->GetElementAt(i)->SetLevel(c.levels[i]);
        EXPECT_EQ(queue->GetWeakestElement(), queue->GetElementAt(c.weakest)) << c.weakest;
    }
}

TEST_F(QueueColumnTest, ChangeElementSetReplacesEveryElementAndSendsTheOldOnesBack) {
    BuildQueue();
    const auto old = Elements(*queue);
    // A different level in every slot shows that each successor takes over the level of the
    // element it replaces.
    for (int i = 0; i < 4; ++i)
        old[i]->SetLevel(i + 1);
    queue->ChangeElementSet();
    // Elements sent back are in the pool's circulation again: a later replacement may
    // take one of them, so what counts is who serves where.
    const auto fresh = Elements(*queue);
    EXPECT_NE(fresh[0], old[0]) << "the head was still serving when its successor came";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(std::count(fresh.begin(), fresh.end(), fresh[i]), 1) << i;
        EXPECT_TRUE(fresh[i]->GetGameObject().ActiveSelf()) << i;
        EXPECT_EQ(fresh[i]->GetTransform().Parent(), &queue->GetTransform()) << i;
        EXPECT_EQ(fresh[i]->GetLevel(), i + 1) << i;
        EXPECT_EQ(LocalZ(fresh[i]), -2.0f * i) << i;
        EXPECT_EQ(fresh[i]->GetIsModelActive(), i < 3) << i;
        // Only elements that were not taken again can be expected in the pool; one that already
        // serves in another slot is skipped.
        if (std::count(fresh.begin(), fresh.end(), old[i]) == 0) {
            EXPECT_FALSE(old[i]->GetGameObject().ActiveSelf()) << i;
            EXPECT_EQ(old[i]->GetTransform().Parent(), &PoolTransform()) << i;
        }
    }
    queue->ReplaceElementAtIndex(*fresh[0], 7);
    EXPECT_EQ(Errors(), 1) << "no element at index 7";
}
