/*
 * Drives particle systems frame by frame and compares particle counts, states and positions with
 * values worked out by hand. Make builds a quiet system, each test switches on the emission it
 * needs, and Step advances the engine's frames. The counts rest on a frame of 1/60 s: a rate of 60
 * gives one particle a frame, and the default lifetime of 0.5 s set by Make lasts 30 frames.
 * Changing either shifts the expected numbers throughout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "helpers/EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

using namespace Platform;

class ParticleSystemTest : public TestSupport::EngineTest {
protected:
    // A system that does not play by itself and emits only what a test asks for.
    ParticleSystem& Make(const std::string& name = "Sparks", Transform* parent = nullptr) {
        GameObject& object = Create(name, parent);
        // The object is inactive while the component is added, so playOnAwake can be cleared
        // before the system awakes. On an active object AddComponent would start it playing at
        // once, as the last test shows.
        object.SetActive(false);
        auto& system = object.AddComponent<ParticleSystem>();
        system.main().playOnAwake = false;
        system.main().startLifetime = 0.5f;
        system.main().randomSeed = 7;
        system.Emission().rateOverTime = 0;
        object.SetActive(true);
        return system;
    }
};

TEST_F(ParticleSystemTest, StopEndsEmissionAndParticlesDieAfterTheirLifetime) {
    ParticleSystem& system = Make();
    system.Emission().rateOverTime = 60;  // one a frame
    system.Play();
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_TRUE(system.IsEmitting());
    Step(30);
    EXPECT_EQ(system.ParticleCount(), 30) << "each lives 0.5 s, so 30 are out at once";
    Step(30);
    // From here on one particle is born and one dies in each frame, so the count holds at 30.
    EXPECT_EQ(system.ParticleCount(), 30);

    system.Stop();
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying()) << "still playing out the live particles";
    // The youngest particle was born in the last frame before Stop. After 29 more frames it is the
    // one left, and the 30th ends it.
    Step(29);
    EXPECT_EQ(system.ParticleCount(), 1);
    Step();
    EXPECT_EQ(system.ParticleCount(), 0) << "the youngest dies 0.5 s after its birth";
    EXPECT_TRUE(system.IsStopped());
    EXPECT_FALSE(system.IsAlive());

    system.Play();
    Step(10);
    // Clearing drops the live particles at once, so the system counts as stopped without another
    // Step.
    system.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsStopped());
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycle) {
    ParticleSystem& system = Make();
    // Ten seconds are 600 frames, longer than the whole test, so no particle dies and the counts
    // below are plain sums of bursts.
    system.main().startLifetime = 10;
    system.main().duration = 1;
    system.Emission().bursts = {{0, 5}, {0.5f, 3}};
    system.Play();
    struct Check {
        int frames, expected;
    };
    // Running totals at frames 1, 30, 31, 60, 61 and 91. The burst at 0 fires in the first frame
    // (5), the one at 0.5 s in frame 31 (8), and the one-second cycle starts over in frame 61 (13)
    // and reaches its second burst by frame 91 (16).
    for (Check check :
         {Check{1, 5}, Check{29, 5}, Check{1, 8}, Check{29, 8}, Check{1, 13}, Check{30, 16}}) {
        Step(check.frames);
        EXPECT_EQ(system.ParticleCount(), check.expected) << "at frame " << Time::FrameCount();
    }

    system.main().loop = false;
    // Thirty more frames reach frame 121, where a third cycle would have added 5 had looping
    // stayed on.
    Step(30);
    EXPECT_EQ(system.ParticleCount(), 16);
    EXPECT_FALSE(system.IsEmitting()) << "a non-looping cycle ends its emission";
    EXPECT_TRUE(system.IsPlaying());
    // Emit adds particles directly and does not depend on the cycle, so it still works after
    // emission has ended.
    system.Emit(2);
    EXPECT_EQ(system.ParticleCount(), 18);
}

TEST_F(ParticleSystemTest, LiveParticlesAreCappedAtMaxParticles) {
    ParticleSystem& system = Make();
    system.main().maxParticles = 20;
    system.Emission().bursts = {{0, 50}};
    system.Play();
    Step();
    EXPECT_EQ(system.ParticleCount(), 20);
    // The cap holds for direct emission as well as for bursts: with 20 alive, a request for 5 adds
    // none.
    system.Emit(5);
    EXPECT_EQ(system.ParticleCount(), 20);
}

TEST_F(ParticleSystemTest, RandomnessIsRepeatablePerSeedAndStaysInTheCone) {
    // Builds a fresh system for each call and returns its particle positions after three frames.
    // The seed is set before Play, and three frames are far below the 0.5 s lifetime, so none of
    // the 8 particles has died.
    auto positions = [&](int seed) {
        ParticleSystem& system = Make();
        system.main().randomSeed = seed;
        system.main().startSpeed = 10;
        system.Shape().angle = 30;
        system.Emission().bursts = {{0, 8}};
        system.Play();
        Step(3);
        std::vector<Vector3> out;
        for (const Particle& particle : system.Particles()) {
            float offAxis = Mathf::Angle(particle.velocity, Mathf::Forward());
            // The cone's half angle is 30 degrees around the forward axis; the extra 0.01 allows
            // for rounding.
            EXPECT_LE(offAxis, 30.01f);
            out.push_back(particle.position);
        }
        return out;
    };
    // Positions are compared exactly, so the same seed must give the same draws in the same order.
    EXPECT_EQ(positions(7), positions(7));
    EXPECT_NE(positions(7), positions(8));
}

TEST_F(ParticleSystemTest, SimulationFollowsScaledTimeAndPause) {
    ParticleSystem& system = Make();
    system.Emission().rateOverTime = 60;
    system.Play();
    Step(10);
    Time::SetTimeScale(0);
    // With a time scale of 0 the frames still run but no simulated time passes: nothing is emitted
    // and nothing ages.
    Step(60);
    EXPECT_EQ(system.ParticleCount(), 10) << "a frozen game freezes particles";
    Time::SetTimeScale(1);
    system.Pause();
    EXPECT_TRUE(system.IsPaused());
    Step(60);
    EXPECT_EQ(system.ParticleCount(), 10);
    system.Play();
    Step(5);
    // Simulated time is 10 + 5 frames, or 0.25 s, so 15 particles are born and none has reached
    // its lifetime. Counting the frozen or paused frames would break this sum.
    EXPECT_EQ(system.ParticleCount(), 15);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingEmitter) {
    for (auto space : {ParticleSimulationSpace::World, ParticleSimulationSpace::Local}) {
        ParticleSystem& system = Make();
        system.main().simulationSpace = space;
        // With no speed of its own, the particle can change its world position only through the
        // emitter's move.
        system.main().startSpeed = 0;
        system.Play();
        system.Emit(1);
        // The particle was emitted at the origin. After the move a world-space particle is still
        // seen at x = 0, while a local one is carried along to x = 10.
        system.GetTransform().SetPosition({10, 0, 0});
        Step();
        Vector3 seen = system.WorldPosition(system.Particles().front());
        EXPECT_FLOAT_EQ(seen.x, space == ParticleSimulationSpace::World ? 0.0f : 10.0f);
        EXPECT_TRUE(system.GetBounds().Contains(seen));
    }
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystemsUnlessToldNot) {
    ParticleSystem& parent = Make("Explosion");
    ParticleSystem& child = Make("Smoke", &parent.GetTransform());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    // Passing false limits the stop to this system; the plain Stop below also reaches the child.
    parent.Stop(false);
    EXPECT_TRUE(child.IsEmitting());
    parent.Stop();
    EXPECT_FALSE(child.IsEmitting());

    GameObject& object = Create("Exhaust");
    // The object is active, so the component awakes inside AddComponent and has started playing
    // before the next line.
    auto& automatic = object.AddComponent<ParticleSystem>();
    EXPECT_TRUE(automatic.IsPlaying()) << "playOnAwake";
    object.SetActive(false);
    EXPECT_TRUE(automatic.IsStopped());
}
