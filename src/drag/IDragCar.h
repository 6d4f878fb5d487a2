#pragma once
// The operations every drag-race car offers, the player's and the opponent's alike (see
// DragCarBase for what they do).

namespace Brisa::Game {

class IDragCar {
public:
    virtual ~IDragCar() = default;

    virtual void AccelerateToTopSpeed() = 0;
    virtual void MoveForward() = 0;
    virtual void StartCar() = 0;
    virtual void StopCar() = 0;
    virtual void SetMovementSpeed(float newMovementSpeed) = 0;
    // The top display speed ("mph") the car may reach now.
    virtual float GetMaxSpeed() const = 0;
};

}  // namespace Brisa::Game
