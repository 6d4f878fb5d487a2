#pragma once
// Seedable pseudo-random numbers that come out the same on every compiler and standard
// library: the generator (xoshiro128**) and every mapping to ranges are implemented here,
// using only exact integer and IEEE float operations.

#include <cstdint>

#include "platform/math/Math.h"

namespace Platform {

class Random {
public:
    explicit Random(uint32_t seed);

    // Restarts the sequence; the same seed always gives the same sequence.
    void SetSeed(uint32_t seed);

    // The raw 32-bit output every other function is built on.
    uint32_t NextUInt();

    // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    int Range(int minInclusive, int maxExclusive);
    // Uniform between the two bounds, both reachable; the bounds may come in either order.
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1], both ends reachable.
    float Value();

    // Uniform inside (or on) the unit disc / ball.
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    // Uniform direction of unit length.
    Vector3 OnUnitSphere();

private:
    uint32_t _state[4];
};

// The process-wide generator for game code. It starts from DefaultSeed, so a run is
// repeatable unless something reseeds it. Not thread-safe: use it from the game thread.
class Rand {
public:
    static constexpr uint32_t DefaultSeed = 20240307u;

    static Random& Instance();
    static void Seed(uint32_t seed) { Instance().SetSeed(seed); }
    static int Range(int minInclusive, int maxExclusive) {
        return Instance().Range(minInclusive, maxExclusive);
    }
    static float Range(float minInclusive, float maxInclusive) {
        return Instance().Range(minInclusive, maxInclusive);
    }
    static float Value() { return Instance().Value(); }
    static Vector2 InsideUnitCircle() { return Instance().InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return Instance().InsideUnitSphere(); }
    static Vector3 OnUnitSphere() { return Instance().OnUnitSphere(); }
};

}  // namespace Platform
