// Playback of single tweens: start, callbacks, loops, time scales, speed-based durations,
// delayed calls and the slot pool.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/tween/TweenFixture.h"

using namespace Platform;
using Journal = std::vector<std::string>;
using TweenPlayback = TestSupport::TweenTest;
using TweenLoops = TestSupport::TweenTest;
using TweenTime = TestSupport::TweenTest;
using TweenPool = TestSupport::TweenTest;

namespace {

// Starts a tween from its own Update, once.
class Starter : public Behaviour {
public:
    // Holds the caller's float by reference, so the test can read what the tween writes.
    explicit Starter(float& value) : _value(value) {}
    void Update() override {
        // Update runs every frame, and without this check each one would start another tween on
        // the same value.
        if (!_started) {
            Tween::To([this] { return _value; }, [this](float v) { _value = v; }, 1.0f, 1.0f)
                .SetEase(Ease::Linear);
        }
        _started = true;
    }

private:
    float& _value;
    bool _started = false;
};

}  // namespace

// ---- start and end -----------------------------------------------------------------------

TEST_F(TweenPlayback, PlaysFromTheNextUpdateWithOutQuadAndIsRemovedWhenComplete) {
    float value = 0;
    TweenHandle tween = Tween::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f);
    // Creating a tween writes nothing, although it already counts as playing.
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(tween.IsPlaying());

    // No ease is set, so the default applies: OutQuad(0.25) = 0.4375, which gives 4.375 of 10
    // where a linear tween would give 2.5.
    Step(15);  // a quarter of the way in time
    EXPECT_NEAR(value, 10.0f * 0.4375f, 1e-4f);
    // Frame 59 of 60: the tween must still be there, so that the next single step is the one that
    // ends it.
    Step(44);
    EXPECT_TRUE(tween.IsActive());
    Step(1);  // 60 frames of 1/60 s
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenPlayback, ATweenMadeInUpdateMovesThatFrameAndOneMadeInACallbackTheNext) {
    float fromUpdate = 0;
    Create().AddComponent<Starter>(fromUpdate);
    // The component's Update comes before the tweens advance in the same frame, so the new tween
    // already gets its first quarter.
    Step(1, kQuarter);
    EXPECT_FLOAT_EQ(fromUpdate, 0.25f);

    float fromCallback = 0;
    // Lasts one frame, so its completion creates the next tween while tweens are being updated.
    // That one has to wait a frame before it moves.
    Linear(fromUpdate, 0, kQuarter).OnComplete([&] { Linear(fromCallback, 1, 1); });
    Step(1, kQuarter);
    EXPECT_EQ(fromCallback, 0.0f);
    Step(1, kQuarter);
    EXPECT_FLOAT_EQ(fromCallback, 0.25f);
}

TEST_F(TweenPlayback, StartValueIsCapturedWhenTheDelayEnds) {
    float value = 0;
    Linear(value, 10, 1).SetDelay(0.5f).OnStart(Record("start"));
    Step(1, kQuarter);
    value = 4;  // moved by someone else during the delay
    // The delay ends exactly here, at 0.5 s. The tween starts and captures 4, but no time is left
    // over to move it.
    Step(1, kQuarter);
    EXPECT_EQ(TakeJournal(), (Journal{"start@2"}));
    EXPECT_FLOAT_EQ(value, 4.0f);
    // Halfway from 4 to 10 is 7. A start captured at creation would give 5.
    Step(2, kQuarter);
    EXPECT_FLOAT_EQ(value, 7.0f);
    Step(2, kQuarter);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenPlayback, CallbacksRunInOrderOncePerEvent) {
    float value = 0;
    int updates = 0;
    Linear(value, 1, 0.5f)
        .SetLoops(2)
        .OnStart(Record("start"))
        .OnUpdate([&] { ++updates; })
        .OnStepComplete(Record("step"))
        .OnComplete(Record("complete"))
        .OnKill(Record("kill"));
    // Two loops of 0.5 s end in frame 4, and two more frames show that nothing runs afterwards.
    Step(6, kQuarter);
    // Start comes once, not per loop. In the last frame the order is step, complete, kill.
    EXPECT_EQ(TakeJournal(), (Journal{"start@1", "step@2", "step@4", "complete@4", "kill@4"}));
    // One update per frame played, the last one included.
    EXPECT_EQ(updates, 4);
}

TEST_F(TweenPlayback, PauseFreezesAndPlayResumes) {
    float value = 0;
    TweenHandle tween = Linear(value, 1, 1);
    Step(1, kQuarter);
    tween.Pause();
    // A full second, which would have finished the tween if the pause had not held it.
    Step(4, kQuarter);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    tween.Play();
    Step(1, kQuarter);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Paused time is not counted: six frames have passed, but only two of them played.
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);
}

// ---- loops -------------------------------------------------------------------------------

TEST_F(TweenLoops, LoopTypesGiveTheseValuesAndCompleteAfterTheLastLeg) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> valueAtQuarters;  // after each quarter-second frame
    };
    // A frame that falls on the seam between two restart loops shows the start of the next one,
    // hence 0 in the fourth sample. The last loop has no successor, so it stays at its end.
    const Case cases[] = {
        {LoopType::Restart, 2, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {LoopType::Yoyo, 2, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}},
        {LoopType::Yoyo, 3, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
        {LoopType::Incremental, 2, {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << int(c.type) << " loops " << c.loops);
        float value = 0;
        // The duration follows from the number of samples: six are three loops of 0.5 s, eight are
        // two loops of 1 s. A new case has to fit one of these.
        const float duration = c.valueAtQuarters.size() == 6 ? 0.5f : 1.0f;
        int completions = 0;
        TweenHandle tween =
            Linear(value, 1, duration).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        for (std::size_t frame = 0; frame < c.valueAtQuarters.size(); ++frame) {
            // Checked before every step, so the tween may end only in the frame of its last
            // sample, not earlier.
            EXPECT_TRUE(tween.IsActive()) << frame;
            Step(1, kQuarter);
            EXPECT_FLOAT_EQ(value, c.valueAtQuarters[frame]) << "frame " << frame + 1;
        }
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenLoops, EndlessTweensLoopWithoutEverCompleting) {
    float value = 0;
    int steps = 0;
    TweenHandle tween = Linear(value, 1, 0.5f)
                            .SetLoops(-1, LoopType::Yoyo)
                            .OnStepComplete([&] { ++steps; })
                            .OnComplete(Record("complete"));
    // Ten seconds make 20 legs of 0.5 s. The number is even, so the value is back at 0.
    Step(40, kQuarter);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(tween.CompletedLoops(), 20);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(tween.Duration(), std::numeric_limits<float>::infinity());
}

// ---- time --------------------------------------------------------------------------------

TEST_F(TweenTime, SpeedBasedMoveTakesDistanceOverSpeed) {
    Transform& car = Create("car").GetTransform();
    // With SetSpeedBased the third argument is units per second, not seconds, so 40 units at 39
    // take about 1.0256 s. The distance needs the start position, which is captured only when the
    // tween starts.
    TweenHandle move =
        Tween::Move(car, Vector3(40, 0, 0), 39.0f).SetSpeedBased().SetEase(Ease::Linear);
    EXPECT_EQ(move.Duration(), 0.0f);  // unknown until it starts
    Step(61);                          // 1.0167 s < 40/39 s
    EXPECT_TRUE(move.IsActive());
    EXPECT_NEAR(move.Duration(), 40.0f / 39.0f, 1e-6f);
    EXPECT_LT(car.Position().x, 40.0f);
    Step(1);  // 1.0333 s: within a frame after
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(car.Position(), Vector3(40, 0, 0));
}

TEST_F(TweenTime, UnscaledTweensMoveAtTimeScaleZeroButKeepTheirOwnScale) {
    Time::SetTimeScale(0);
    float scaled = 0, unscaled = 0, unscaledHalf = 0;
    Linear(scaled, 1, 1);
    // SetUpdate(true) makes the tween follow unscaled time, so the global scale of 0 does not hold
    // it.
    Linear(unscaled, 1, 1).SetUpdate(true);
    Linear(unscaledHalf, 1, 1).SetUpdate(true).SetTimeScale(0.5f);
    Step(2, kQuarter);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    // The tween's own scale still applies: 0.5 s at half speed is a quarter of the way.
    EXPECT_FLOAT_EQ(unscaledHalf, 0.25f);
}

TEST_F(TweenTime, TimeScalesMultiply) {
    float frozen = 0, doubled = 0;
    // A scale of 0 stops the movement but is not a pause, so the tween still reports that it is
    // playing.
    TweenHandle freeze = Linear(frozen, 1, 1).SetTimeScale(0);
    Linear(doubled, 1, 4).SetTimeScale(2);
    // Applies to all tweens and multiplies with the scale of each.
    Tween::SetTimeScale(0.5f);
    Step(2, kQuarter);
    EXPECT_EQ(frozen, 0.0f);
    EXPECT_TRUE(freeze.IsPlaying());
    EXPECT_FLOAT_EQ(doubled, 0.125f);  // 0.5 s × 0.5 × 2 of 4 s
    // From here the tween runs at the common 0.5 alone, so 0.5 s moves it by 0.25. The frozen time
    // is not caught up.
    freeze.SetTimeScale(1);
    Step(2, kQuarter);
    EXPECT_FLOAT_EQ(frozen, 0.25f);
}

TEST_F(TweenTime, DelayedCallsFollowScaledTimeUnlessTheyIgnoreIt) {
    Time::SetTimeScale(0);
    int scaled = 0, unscaled = 0;
    Tween::DelayedCall(0.5f, [&] { ++scaled; });
    Tween::DelayedCall(
        0.5f, [&] { ++unscaled; }, true);
    // One frame short of the 0.5 s delay, which ends with frame 30.
    Step(29);
    EXPECT_EQ(unscaled, 0);
    Step(1);
    EXPECT_EQ(unscaled, 1);
    // Ten seconds of frames in which scaled time stands still, so the scaled call stays pending.
    Step(600);
    EXPECT_EQ(scaled, 0);
    Time::SetTimeScale(1);
    // The scaled call needs its full half second from here, since nothing was counted before. The
    // other count stays at 1, as a delayed call runs once.
    Step(30);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(unscaled, 1);
}

// ---- system and pool ---------------------------------------------------------------------

TEST_F(TweenPool, TheSystemIsAddedToTheEngineOnFirstUse) {
    // Has to come before the first tween is made, because that is what adds the system.
    EXPECT_EQ(TweenSystem::TryCurrent(), nullptr);
    // A default handle refers to no tween and can be asked without a system in place.
    EXPECT_FALSE(TweenHandle().IsActive());
    float value = 0;
    Linear(value, 1, 1);
    EXPECT_NE(engine.GetSystem<TweenSystem>(), nullptr);
    EXPECT_EQ(engine.GetSystem<TweenSystem>(), TweenSystem::TryCurrent());
}

TEST_F(TweenPool, EndedTweensFreeTheirSlotsForReuseAndOldHandlesStayInactive) {
    // Sized up front, since the tweens keep references to the elements.
    std::vector<float> values(100, 0.0f);
    std::vector<TweenHandle> first;
    for (float& value : values)
        first.push_back(Linear(value, 1, kQuarter));
    // One frame completes all hundred tweens.
    Step(1, kQuarter);
    // The pool keeps its size after the tweens have ended; their slots become free instead of
    // being removed.
    const int poolSize = TweenSystem::Instance().PoolSize();
    EXPECT_EQ(poolSize, 100);

    std::vector<TweenHandle> second;
    for (float& value : values)
        second.push_back(Linear(value, 2, 1));
    // The second batch of a hundred fits into the freed slots, so the pool must not grow.
    EXPECT_EQ(TweenSystem::Instance().PoolSize(), poolSize);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The old handles have to stay inactive although their slots are in use again, so a handle
        // must tell its own tween from a later one in the same slot.
        EXPECT_FALSE(first[i].IsActive());
        EXPECT_TRUE(second[i].IsActive());
    }
    first[0].Kill();  // a stale handle must not touch the slot's new tween
    EXPECT_TRUE(second[0].IsActive()) << "a stale handle reached a reused slot";
}
