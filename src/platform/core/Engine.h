#pragma once
// The engine: owns the scene, the frame time, the routine scheduler and the pluggable
// systems (physics, tweens, UI input, renderer, …), and runs one frame per Step.
//
// Frame order of Step(dt):
//   1. time advances (dt capped at maximumDeltaTime, scaled by timeScale)
//   2. systems' BeginFrame (input events)
//   3. fixed steps as many as the accumulated scaled time allows: systems' FixedStep
//      (physics, contacts), then routines waiting for a fixed update
//   4. Start of behaviours enabled before this phase, then Update
//   5. routines waiting on frames, seconds or conditions
//   6. systems' AfterRoutines (tweens and delayed calls), delayed destroys
//   7. LateUpdate
//   8. systems' Render
//   9. routines waiting for the end of the frame, systems' EndOfFrame
//  10. deferred destroys
//
// One engine exists at a time; it is the "current" engine that static accessors such as
// Time and GameObject::Create use. Tests make one per test and step it by hand.

#include <memory>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/routines/RoutineScheduler.h"

namespace Platform {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep() {}
    virtual void AfterRoutines() {}
    virtual void Render() {}
    virtual void EndOfFrame() {}
    // Before the scene is torn down at shutdown.
    virtual void OnShutdown() {}
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Instance();
    static Engine* TryCurrent();

    // Runs one frame with `unscaledDeltaTime` seconds of real time.
    void Step(float unscaledDeltaTime);
    // Runs `frames` frames of `unscaledDeltaTime` each.
    void StepFrames(int frames, float unscaledDeltaTime);

    Scene& GetScene() { return *_scene; }
    TimeState& time() { return _time; }
    RoutineScheduler& GetRoutines() { return *_routines; }

    // Systems run in the order they were added; one added during a phase joins in that same phase.
    template <typename T, typename... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *system;
        _systems.push_back(std::move(system));
        return added;
    }
    template <typename T>
    T* GetSystem() const {
        for (const auto& system : _systems) {
            if (auto* typed = dynamic_cast<T*>(system.get()))
                return typed;
        }
        return nullptr;
    }

    void DestroyAfter(GameObject& object, float seconds);

    // OnApplicationPause(paused) on every behaviour, in scene order; repeated values are
    // passed on too (the platform decides when a pause happens).
    void SetApplicationPaused(bool paused);
    bool IsApplicationPaused() const { return _paused; }
    // Asks the driver to stop after this frame.
    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    // OnApplicationQuit on every behaviour, then the scene is torn down. Runs once; the
    // destructor calls it when nobody did.
    void Shutdown();

private:
    void ForEachSystem(void (EngineSystem::*phase)());
    void AdvanceTime(float unscaledDeltaTime);
    void RunFixedSteps();
    void RunDelayedDestroys();

    TimeState _time;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<Scene> _scene;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    struct DelayedDestroy {
        Ref<GameObject> object;
        double at;
    };
    std::vector<DelayedDestroy> _delayedDestroys;
    double _fixedAccumulator = 0;
    bool _paused = false;
    bool _quitRequested = false;
    bool _shutDown = false;
};

}  // namespace Platform
