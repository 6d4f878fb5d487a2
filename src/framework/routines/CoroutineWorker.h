#pragma once
// The scene component that hosts the keyed runner's routines: one per engine, on a scene
// object named "_CoroutineWorker" created on first use in the current engine's scene and
// kept for the whole run (the game has one scene). ActiveCoroutines lists the keys of the
// registered routines, for inspection; it follows CoroutineStarted and CoroutineFinished
// from the worker's Awake to its OnDestroy.
//
// The instance is held by a weak handle: once its engine is gone it reads null, and the
// next Instance() makes a fresh worker in the engine that is current then.

#include <string>
#include <vector>

#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace TillerCoroutine {

class CoroutineWorker : public Platform::Behaviour {
public:
    static CoroutineWorker& Instance();

    std::vector<std::string> ActiveCoroutines;

    void Awake() override;
    void OnDestroy() override;

private:
    static inline Platform::Ref<CoroutineWorker> _instance;
    TillerUtils::EventToken _startedToken = 0;
    TillerUtils::EventToken _finishedToken = 0;
};

}  // namespace TillerCoroutine
