// Sequences: placing items on the timeline, their callbacks, loops and easing of the whole.

#include <gtest/gtest.h>

#include <vector>

#include "platform/tween/TweenFixture.h"

using namespace Platform;
using Journal = std::vector<std::string>;
using TweenSequence = TestSupport::TweenTest;

TEST_F(TweenSequence, AppendJoinInsertAndIntervalsPlaceItemsOnTheTimeline) {
    float a = 0, b = 0, c = 0, d = 0;
    SequenceHandle sequence = Tween::Sequence();
    sequence
        .Append(Linear(a, 1, 1))           // 0 … 1
        .Join(Linear(b, 1, 0.5f))          // 0 … 0.5, with the previous append
        .AppendInterval(0.5f)              // gap to 1.5
        .Append(Linear(c, 1, 1))           // 1.5 … 2.5
        .Insert(0.5f, Linear(d, 1, 0.5f))  // 0.5 … 1
        .PrependInterval(0.5f);            // everything half a second later
    // The last item ends at 2.5 s, and the prepended half second shifts that to 3.
    EXPECT_FLOAT_EQ(sequence.Duration(), 3.0f);

    struct Sample {
        int frames;  // quarter-second frames since the previous sample
        float a, b, c, d;
    };
    // The prepended gap makes item time half a second less than elapsed time. At 1.25 s the items
    // are at 0.75 s: a is at 0.75, b has finished, and d is halfway through its 0.5 to 1 span.
    const Sample samples[] = {
        {1, 0, 0, 0, 0},         // 0.25 s
        {2, 0.25f, 0.5f, 0, 0},  // 0.75 s
        {2, 0.75f, 1, 0, 0.5f},  // 1.25 s
        {2, 1, 1, 0, 1},         // 1.75 s
        {3, 1, 1, 0.5f, 1},      // 2.5 s
    };
    for (const Sample& sample : samples) {
        Step(sample.frames, kQuarter);
        SCOPED_TRACE(::testing::Message() << "at " << Time::CurrentTime() << " s");
        EXPECT_FLOAT_EQ(a, sample.a);
        EXPECT_FLOAT_EQ(b, sample.b);
        EXPECT_FLOAT_EQ(c, sample.c);
        EXPECT_FLOAT_EQ(d, sample.d);
    }
    // At 2.5 s the sequence has half a second left, and the two frames that follow bring it
    // exactly to its end.
    EXPECT_TRUE(sequence.IsActive());
    Step(2, kQuarter);
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequence, CallbacksAndChildCallbacksFireAtTheirTimes) {
    float a = 0;
    SequenceHandle sequence = Tween::Sequence();
    sequence.AppendCallback(Record("at 0"))
        .Append(Linear(a, 1, 1).OnStart(Record("a start")).OnComplete(Record("a complete")))
        .AppendCallback(Record("at 1"))
        .InsertCallback(0.5f, Record("at 0.5"))
        .AppendInterval(0.5f)
        .AppendCallback(Record("at 1.5"));
    sequence.OnStart(Record("start")).OnComplete(Record("complete"));
    // Runs two frames past the end at 1.5 s, which would reveal a callback fired twice.
    Step(8, kQuarter);
    // With quarter-second frames, 0.5 s is frame 2, 1 s is frame 4 and 1.5 s is frame 6, while
    // items at 0 fire in the first frame. The inserted callback fires by its time, not by the
    // order of the calls. At 1 s the child completes before the callback appended after it.
    EXPECT_EQ(TakeJournal(), (Journal{"start@1", "at 0@1", "a start@1", "at 0.5@2", "a complete@4",
                                      "at 1@4", "at 1.5@6", "complete@6"}));
}

TEST_F(TweenSequence, ChildrenCaptureTheirStartWhenThePlayheadReachesThem) {
    Transform& box = Create("box").GetTransform();
    Tween::Sequence()
        .Append(Tween::Move(box, Vector3(10, 0, 0), 1).SetEase(Ease::Linear))
        .Append(Tween::Move(box, Vector3(10, 10, 0), 1).SetEase(Ease::Linear))
        .Append(Tween::Move(box, Vector3(0, 0, 5), 1).SetRelative().SetEase(Ease::Linear));
    // At 1.5 s the second move is half done. It starts from (10, 0, 0), where the first one left
    // the box; a start captured at creation would give x = 5 here.
    Step(6, kQuarter);
    EXPECT_EQ(box.Position(), Vector3(10, 5, 0));
    Step(6, kQuarter);
    // The third move is relative, so it adds 5 in z to the position the second one reached.
    EXPECT_EQ(box.Position(), Vector3(10, 10, 5));
}

TEST_F(TweenSequence, LoopsAndEasingApplyToTheWholeTimeline) {
    float a = 0, b = 0;
    int steps = 0;
    // Two sequences of the same shape that differ only in loop type, each with a callback at time
    // 0 to show when the playhead touches the start.
    SequenceHandle yoyo =
        Tween::Sequence().Append(Linear(a, 1, 1)).InsertCallback(0, Record("yoyo at 0"));
    yoyo.SetLoops(2, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    SequenceHandle restart =
        Tween::Sequence().Append(Linear(b, 1, 1)).InsertCallback(0, Record("restart at 0"));
    restart.SetLoops(2, LoopType::Restart);

    Step(4, kQuarter);
    EXPECT_FLOAT_EQ(a, 1.0f);
    // At 1.5 s both second loops are half done. The values agree, but a is falling and b is
    // rising, which the next samples tell apart.
    Step(2, kQuarter);
    EXPECT_FLOAT_EQ(a, 0.5f);  // on its way back
    EXPECT_FLOAT_EQ(b, 0.5f);  // again from the start
    Step(2, kQuarter);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FALSE(yoyo.IsActive());
    EXPECT_FALSE(restart.IsActive());
    // Each leg counts as a step, the way back included.
    EXPECT_EQ(steps, 2);
    // The second loop of the restart begins at 1 s, exactly when the first one ends.
    EXPECT_EQ(TakeJournal(),
              (Journal{"yoyo at 0@1", "restart at 0@1", "restart at 0@4", "yoyo at 0@8"}));

    float eased = 0;
    // The child is linear so that only the curve of the sequence shapes the value; a curve on the
    // child would be applied on top of it.
    Tween::Sequence().Append(Linear(eased, 1, 2)).SetEase(Ease::InQuad);
    Step(4, kQuarter);
    EXPECT_FLOAT_EQ(eased, 0.25f);  // InQuad(0.5) of the 2 s timeline, then the linear child
}

TEST_F(TweenSequence, CompletingPlaysEveryRemainingItemToItsEnd) {
    Transform& box = Create("box").GetTransform();
    SequenceHandle sequence = Tween::Sequence();
    sequence.Append(Tween::Move(box, Vector3(1, 0, 0), 1))
        .AppendCallback(Record("callback"))
        .Append(Tween::Move(box, Vector3(1, 2, 0), 1).OnComplete(Record("child complete")));
    sequence.OnComplete(Record("complete"));
    // Called before any frame has run, so every entry below carries frame 0. The items are still
    // played in timeline order, with the callback between the two moves.
    sequence.Complete();
    EXPECT_EQ(box.Position(), Vector3(1, 2, 0));
    EXPECT_EQ(TakeJournal(), (Journal{"callback@0", "child complete@0", "complete@0"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequence, ChildrenAreDrivenOnlyThroughTheirSequence) {
    float a = 0, late = 0;
    // The handle is kept after the tween has been handed over, to show what it can still do.
    TweenHandle child = Linear(a, 1, 1);
    SequenceHandle sequence = Tween::Sequence().Append(child);
    child.Kill();  // refused with a warning
    EXPECT_TRUE(child.IsActive());
    EXPECT_TRUE(log.Contains(LogType::Warning, "sequence"));
    // Half of the 1 s child: the refused kill did not stop it, and it advances once per frame, not
    // once by itself and once through the sequence.
    Step(2, kQuarter);
    EXPECT_FLOAT_EQ(a, 0.5f);
    sequence.Append(Linear(late, 1, 1));  // already started: refused
    // Still 1 s; an accepted append would have made it 2.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    // Ending the sequence also ends the child that refused to be killed directly.
    sequence.Kill();
    EXPECT_FALSE(child.IsActive());
}

TEST_F(TweenSequence, ANestedSequencePlaysAsOneItem) {
    float a = 0, b = 0, c = 0;
    // The inner sequence lasts 1 s and sits at 0.5 to 1.5 s of the outer one.
    SequenceHandle inner = Tween::Sequence().Append(Linear(b, 1, 0.5f)).Append(Linear(c, 1, 0.5f));
    Tween::Sequence().Append(Linear(a, 1, 0.5f)).Append(inner).AppendCallback(Record("end"));
    // At 0.75 s the inner sequence is 0.25 s in: b is halfway and c has not begun. Two frames
    // later it is 0.75 s in, so b is done and c is halfway.
    Step(3, kQuarter);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(c, 0.0f);
    Step(2, kQuarter);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    Step(1, kQuarter);
    EXPECT_FLOAT_EQ(c, 1.0f);
    // The outer callback waits for the whole inner sequence and fires at 1.5 s, frame 6.
    EXPECT_EQ(TakeJournal(), (Journal{"end@6"}));
    EXPECT_FALSE(inner.IsActive());
}
