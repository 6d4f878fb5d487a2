#pragma once
// DragCarBase: what both cars of a drag race share. A car stands still until the race
// starts it (RaceController::RaceStarted, subscribed from its first frame until it is
// disabled), then every frame, while active:
//   1. unless it is slowing down, AccelerateToTopSpeed() (each car has its own rule);
//   2. MoveForward(): along its own forward axis by frame time × _movementSpeed × 3;
//   3. its wheels (GetTires) turn about their own x axis by 180° per second per unit of
//      internal speed (the spin the eye reads; the rest of a wheel's pose is left alone).
//
// Speeds: _movementSpeed is the internal speed, a tenth of the display speed ("mph")
// that top speeds are given in. Every change of it is clamped to 0 … GetMaxSpeed() × 0.1.
//
// StopCar() (the finish line calls it) starts the coast-down: for 1.5 s of game time the
// car goes on as before (still accelerating); then it decelerates at a quarter of the
// speed it had at that moment per second, so it rolls to a stop in 4 s, and it is idle
// again at exactly 0. A second StopCar while coasting changes nothing.
//
// Subclasses that override Start call RegisterEvents themselves (DragCarBase::Start only
// does that).

#include <vector>

#include "drag/IDragCar.h"
#include "framework/utils/Event.h"
#include "framework/utils/Subscription.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineId.h"

namespace Brisa::Game {

class DragCarBase : public Platform::Behaviour, public IDragCar {
public:
    using TransformList = std::vector<Platform::Ref<Platform::Transform>>;

    static constexpr float InternalPerDisplaySpeed = 0.1f;
    static constexpr float DistancePerSpeed = 3.0f;
    static constexpr float CoastDelay = 1.5f;
    static constexpr float CoastDecelerationShare = 0.25f;
    static constexpr float WheelDegreesPerSpeed = 180.0f;

    void StopCar() override;
    void SetMovementSpeed(float setAmount) override;
    void AccelerateToTopSpeed() override = 0;
    float GetMaxSpeed() const override = 0;
    virtual const TransformList& GetTires() const = 0;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    virtual void RegisterEvents();
    virtual void UnregisterEvents();
    void MoveForward() override;
    void StartCar() override;

    float MovementSpeed() const { return _movementSpeed; }
    bool IsCarActive() const { return _isCarActive; }
    bool IsCarSlowingDown() const { return _isCarSlowingDown; }
    bool IsCoasting() const { return _isCoasting; }

protected:
    // _movementSpeed clamped to 0 … GetMaxSpeed() × 0.1.
    void ClampMovementSpeed();
    void Translate(float distance);

    float _movementSpeed = 0.0f;
    bool _isCarActive = false;
    bool _isCarSlowingDown = false;

private:
    Platform::Routine CoastDown();
    void SpinTires();

    bool _isCoasting = false;
    TillerUtils::Subscription _raceStarted;
};

}  // namespace Brisa::Game
