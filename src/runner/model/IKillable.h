#pragma once
// A damageable that can also be destroyed, once. Die() is the entry point; OnDied() is
// what a death does (the base plays the death sound and raises Died), run exactly once
// per object; PlayDeathSound() is the sound part of it on its own.

namespace Brisa::Runner {

class IKillable {
public:
    virtual ~IKillable() = default;

    virtual void Die() = 0;
    virtual void OnDied() = 0;
    virtual void PlayDeathSound() = 0;
};

}  // namespace Brisa::Runner
