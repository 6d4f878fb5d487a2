// Ending tweens by hand, by target and by destroying their target; callbacks that change
// the pool while it is updating.

#include <gtest/gtest.h>

#include <vector>

#include "platform/tween/TweenFixture.h"

using namespace Platform;
using Journal = std::vector<std::string>;
using TweenKill = TestSupport::TweenTest;
using TweenTargets = TestSupport::TweenTest;

TEST_F(TweenKill, WithoutCompletingLeavesTheValueAndOnlyRunsOnKill) {
    float value = 0;
    TweenHandle tween = Linear(value, 10, 1).OnComplete(Record("complete")).OnKill(Record("kill"));
    // Half of the 1 s tween, so the value stands at 5 when the kill comes.
    Step(2, kQuarter);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(value, 5.0f);
    // Enough frames to have finished the tween. The value must stay at 5, and the journal entry
    // keeps frame 2 because OnKill runs inside Kill, not in a later update.
    Step(2, kQuarter);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(TakeJournal(), (Journal{"kill@2"}));
}

TEST_F(TweenKill, CompletingJumpsToTheEndOfTheLastLoopAndRunsCompletion) {
    struct Case {
        int loops;
        LoopType type;
        float delay;
        float end;
        Journal journal;  // callbacks run by the kill
    };
    // The end depends on the loop type: two yoyo loops finish back at 0, three finish at 10, and
    // two incremental loops of 10 each finish at 20.
    const Case cases[] = {
        {1, LoopType::Restart, 0.0f, 10.0f, {"complete", "kill"}},
        {2, LoopType::Yoyo, 0.0f, 0.0f, {"complete", "kill"}},
        {3, LoopType::Yoyo, 0.0f, 10.0f, {"complete", "kill"}},
        {2, LoopType::Incremental, 0.0f, 20.0f, {"complete", "kill"}},
        // Still in its delay: it starts before completing.
        {1, LoopType::Restart, 5.0f, 10.0f, {"start", "complete", "kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.loops << " loops, type " << int(c.type));
        float value = 0;
        // A fresh list per case, separate from the fixture's journal, with bare names because the
        // frame number does not matter here. The callbacks refer to it and to value, and the tween
        // has ended before either goes out of scope.
        Journal calls;
        TweenHandle tween = Linear(value, 10, 1)
                                .SetLoops(c.loops, c.type)
                                .SetDelay(c.delay)
                                .OnStart([&] { calls.push_back("start"); })
                                .OnComplete([&] { calls.push_back("complete"); })
                                .OnKill([&] { calls.push_back("kill"); });
        // Starts the tweens without a delay, whose "start" is then cleared. The tween with a 5 s
        // delay is still waiting at 0.25 s, so its "start" is left for the kill to run.
        Step(1, kQuarter);
        calls.clear();
        tween.Kill(true);
        EXPECT_FLOAT_EQ(value, c.end);
        EXPECT_EQ(calls, c.journal);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenKill, CallbacksMayKillTweensAndCreateManyWhileThePoolUpdates) {
    float value = 0;
    // Declared before the assignment so that the step callback can capture it by reference. The
    // callback runs only in a later update, when the handle has been filled in.
    TweenHandle self;
    self = Linear(value, 1, 0.5f)
               .SetLoops(3)
               .OnStepComplete([&] { self.Kill(); })
               .OnComplete(Record("complete"))
               .OnKill(Record("kill"));
    // Sized once and left alone, because each tween made below keeps a reference to one of its
    // elements and growing the vector would invalidate them.
    std::vector<float> many(3000, 0.0f);
    // Lasts a single frame, so its completion creates the tweens in the middle of the first
    // update.
    Linear(value, 1, kQuarter).OnComplete([&] {
        for (float& v : many)
            Linear(v, 1, 1);  // grows the pool while its update is running
    });
    Step(1, kQuarter);
    EXPECT_EQ(many.back(), 0.0f);  // made during the update: first moved next frame
    // At 0.5 s the first loop ends and the tween kills itself from its own callback. The two
    // remaining loops are dropped, so "complete" is missing from the journal.
    Step(1, kQuarter);
    EXPECT_EQ(TakeJournal(), (Journal{"kill@2"}));
    // Only the tweens made in the callback are left: the one that created them has completed and
    // the looping one was killed.
    EXPECT_EQ(Tween::ActiveCount(), 3000);
    EXPECT_FLOAT_EQ(many.back(), 0.25f);
}

TEST_F(TweenTargets, KillByTargetMatchesTheObjectOrForAGameObjectItsComponents) {
    GameObject& car = Create("car");
    GameObject& other = Create("other");
    float gauge = 0;
    // Gives car three tweens: two whose target is its Transform, and a float tween tied to the
    // GameObject itself through SetTarget. The one on other must survive every kill aimed at car.
    auto startTweens = [&] {
        Tween::Move(car.GetTransform(), Vector3(1, 0, 0), 1);
        Tween::Scale(car.GetTransform(), 2.0f, 1);
        Linear(gauge, 1, 1).SetTarget(car);
        Tween::Move(other.GetTransform(), Vector3(1, 0, 0), 1);
    };
    startTweens();
    // The GameObject query finds its own tween plus the two of its Transform, 1 + 2 = 3. The
    // Transform query does not reach up to the GameObject, so it finds 2.
    EXPECT_EQ(Tween::TweensOf(car).size(), 3u);
    EXPECT_EQ(Tween::TweensOf(car.GetTransform()).size(), 2u);
    EXPECT_EQ(Tween::Kill(car.GetTransform()), 2);
    // The gauge tween is still running, which keeps car tweening although its Transform no longer
    // is.
    EXPECT_TRUE(Tween::IsTweening(car));
    EXPECT_FALSE(Tween::IsTweening(car.GetTransform()));

    // Clears the two survivors, so the second round starts again from four tweens and killing car
    // must leave exactly one.
    Tween::KillAll();
    EXPECT_EQ(Tween::ActiveCount(), 0);
    startTweens();
    EXPECT_EQ(Tween::Kill(car), 3);
    EXPECT_FALSE(Tween::IsTweening(car));
    EXPECT_TRUE(Tween::IsTweening(other.GetTransform()));
    EXPECT_EQ(Tween::ActiveCount(), 1);
}

TEST_F(TweenTargets, KillByTargetWithCompletingMovesToTheEnd) {
    Transform& box = Create("box").GetTransform();
    Tween::Move(box, Vector3(0, 3, 0), 1).OnComplete(Record("complete"));
    Step(1);
    // Returns the number of tweens ended. Completion runs inside this call, so the journal shows
    // frame 1, the frame already played.
    EXPECT_EQ(Tween::Kill(box, true), 1);
    EXPECT_EQ(box.Position(), Vector3(0, 3, 0));
    EXPECT_EQ(TakeJournal(), (Journal{"complete@1"}));
}

TEST_F(TweenTargets, ADestroyedTargetEndsItsTweenQuietly) {
    GameObject& box = Create("box");
    TweenHandle move = Tween::Move(box.GetTransform(), Vector3(10, 0, 0), 1)
                           .OnComplete(Record("complete"))
                           .OnKill(Record("kill"));
    // Ten short frames leave the one-second move unfinished when its target goes away.
    Step(10);
    Destroy(box);
    Step(2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0);
    // Neither OnComplete nor OnKill may run: losing the target is not reported like a kill by
    // hand.
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenTargets, ADestroyedTargetInsideASequenceEndsTheSequenceQuietly) {
    GameObject& first = Create("first");
    Transform& second = Create("second").GetTransform();
    SequenceHandle sequence = Tween::Sequence();
    sequence.Append(Tween::Move(first.GetTransform(), Vector3(1, 0, 0), 1))
        .Append(Tween::Move(second, Vector3(1, 0, 0), 1).OnStart(Record("second start")))
        .AppendCallback(Record("callback"));
    sequence.OnComplete(Record("complete")).OnKill(Record("kill"));
    // The first move is a quarter done and the second has not begun.
    Step(1, kQuarter);
    Destroy(first);
    // Together with the first frame this makes 2.25 s, more than the 2 s timeline, so a sequence
    // that played on would have started the second move and run its callbacks by now.
    Step(8, kQuarter);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(journal.empty());
    // The second object still exists, yet it must not move, because the whole sequence ends with
    // the lost target.
    EXPECT_EQ(second.Position(), Vector3(0, 0, 0));
}
