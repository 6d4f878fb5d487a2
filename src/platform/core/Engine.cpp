/*
 * Owns the scene, the routine scheduler and the engine systems, and drives them one frame at a
 * time. Step advances the clock, runs the fixed steps that are due, then updates, routines, late
 * updates, rendering and finally destruction. One engine is current at a time, and the Time
 * accessors read and write its clock.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Platform {
namespace {
Engine* g_current = nullptr;
// Fixed steps per frame are bounded so one slow frame cannot spiral.
constexpr int kMaxFixedStepsPerFrame = 20;
// Absorbs rounding: deltas meant to add up to one step can sum to slightly less, which would delay
// the step by a frame.
constexpr double kFixedStepTolerance = 1e-7;
}  // namespace

Engine::Engine() {
    assert(g_current == nullptr && "Only one Engine may exist at a time; destroy the old one.");
    g_current = this;
    // The scene is built on the scheduler, so the scheduler is made first and, in the destructor,
    // released after it.
    _routines = std::make_unique<RoutineScheduler>(_time);
    _scene = std::make_unique<Scene>(*_routines);
}

Engine::~Engine() {
    Shutdown();
    _systems.clear();
    _scene.reset();
    _routines.reset();
    g_current = nullptr;
}

Engine& Engine::Instance() {
    assert(g_current && "No Engine exists: create one before touching the scene or time.");
    return *g_current;
}

Engine* Engine::TryCurrent() {
    return g_current;
}

void Engine::ForEachSystem(void (EngineSystem::*phase)()) {
    // By index: a system may be added while the systems run (a resource cache created by
    // the first load inside a contact, say); it takes part as soon as the loop reaches it.
    for (std::size_t i = 0; i < _systems.size(); ++i)
        (_systems[i].get()->*phase)();
}

void Engine::AdvanceTime(float unscaledDeltaTime) {
    // The unscaled clock gets the clamped value too: with a maximum of 0.1, a frame of 2 seconds
    // counts as 0.1.
    float step = std::clamp(unscaledDeltaTime, 0.0f, _time.maximumDeltaTime);
    ++_time.frameCount;
    _time.unscaledDeltaTime = step;
    _time.deltaTime = step * _time.timeScale;
    _time.unscaledTime += step;
    _time.time += _time.deltaTime;
}

void Engine::RunFixedSteps() {
    _fixedAccumulator += _time.deltaTime;
    float frameDelta = _time.deltaTime;
    int steps = 0;
    // With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over to the next
    // frame.
    while (_fixedAccumulator + kFixedStepTolerance >= _time.fixedDeltaTime &&
           steps < kMaxFixedStepsPerFrame) {
        _fixedAccumulator -= _time.fixedDeltaTime;
        _time.fixedTime += _time.fixedDeltaTime;
        _time.inFixedTimeStep = true;
        // Code that reads DeltaTime inside the step must see the step's length; the frame's own
        // value is put back afterwards.
        _time.deltaTime = _time.fixedDeltaTime;
        ForEachSystem(&EngineSystem::FixedStep);
        _routines->ResumeAfterFixedStep();
        _time.inFixedTimeStep = false;
        _time.deltaTime = frameDelta;
        ++steps;
    }
    // At the cap the backlog is dropped: twenty steps of 0.02 cover 0.4, so a backlog of 1 second
    // loses the other 0.6.
    if (steps == kMaxFixedStepsPerFrame)
        _fixedAccumulator = 0;
}

void Engine::Step(float unscaledDeltaTime) {
    AdvanceTime(unscaledDeltaTime);
    ForEachSystem(&EngineSystem::BeginFrame);
    RunFixedSteps();
    _scene->RunStarts();
    _scene->RunUpdates();
    _routines->ResumeAfterUpdate();
    ForEachSystem(&EngineSystem::AfterRoutines);
    RunDelayedDestroys();
    _scene->RunLateUpdates();
    ForEachSystem(&EngineSystem::Render);
    _routines->ResumeAtEndOfFrame();
    ForEachSystem(&EngineSystem::EndOfFrame);
    _scene->ProcessDestroys();
}

void Engine::StepFrames(int frames, float unscaledDeltaTime) {
    for (int i = 0; i < frames; ++i)
        Step(unscaledDeltaTime);
}

void Engine::DestroyAfter(GameObject& object, float seconds) {
    // Due in scaled time: 2 seconds asked for at time 5 fall due at 7, however long that takes in
    // real time. The handle is weak, so an object destroyed earlier just leaves the list.
    _delayedDestroys.push_back({Ref<GameObject>(object), _time.time + seconds});
}

void Engine::RunDelayedDestroys() {
    if (_delayedDestroys.empty())
        return;
    double now = _time.time;
    std::erase_if(_delayedDestroys, [now](DelayedDestroy& pending) {
        if (!pending.object)
            return true;
        if (now + kFixedStepTolerance < pending.at)
            return false;
        Destroy(*pending.object);
        return true;
    });
}

void Engine::SetApplicationPaused(bool paused) {
    _paused = paused;
    _scene->BroadcastApplicationPause(paused);
}

void Engine::Shutdown() {
    if (_shutDown)
        return;
    // Set before the work, so a nested call from a quit hook returns at once, as does the
    // destructor's call after an explicit Shutdown.
    _shutDown = true;
    _scene->BroadcastApplicationQuit();
    ForEachSystem(&EngineSystem::OnShutdown);
    _scene->DestroyAll();
}

// Time accessors read the current engine.
float Time::DeltaTime() {
    return Engine::Instance().time().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return Engine::Instance().time().unscaledDeltaTime;
}
float Time::TimeScale() {
    return Engine::Instance().time().timeScale;
}
void Time::SetTimeScale(float scale) {
    Engine::Instance().time().timeScale = std::max(0.0f, scale);
}
float Time::FixedDeltaTime() {
    return Engine::Instance().time().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float step) {
    Engine::Instance().time().fixedDeltaTime = step;
}
float Time::CurrentTime() {
    // A float grows coarse: from 131072 seconds, about 36 hours, it moves in steps of 1/64 second.
    // CurrentTimeAsDouble avoids this.
    return static_cast<float>(Engine::Instance().time().time);
}
double Time::CurrentTimeAsDouble() {
    return Engine::Instance().time().time;
}
float Time::UnscaledTime() {
    return static_cast<float>(Engine::Instance().time().unscaledTime);
}
double Time::UnscaledTimeAsDouble() {
    return Engine::Instance().time().unscaledTime;
}
int Time::FrameCount() {
    return Engine::Instance().time().frameCount;
}
int Time::TargetFrameRate() {
    return Engine::Instance().time().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    Engine::Instance().time().targetFrameRate = framesPerSecond;
}
bool Time::InFixedTimeStep() {
    return Engine::Instance().time().inFixedTimeStep;
}

}  // namespace Platform
