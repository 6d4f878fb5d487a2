#pragma once
// Anything on the track that hurts the player car when the car runs into it: gate locks,
// enemy obstacles, plain obstacles. The car itself only sees IDamageable; the obstacle
// decides whether a contact counts (GetIsTriggered) and deals GetDamage() to it.

namespace Brisa::Runner {

class IDamageable;

class IObstacle {
public:
    virtual ~IObstacle() = default;

    virtual void OnTriggerWithPlayer(IDamageable& targetDamageable) = 0;
    virtual bool GetIsTriggered() const = 0;
    virtual void SetIsTriggered(bool isTriggered) = 0;
    virtual float GetDamage() const = 0;
};

}  // namespace Brisa::Runner
