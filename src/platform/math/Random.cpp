#include "platform/math/Random.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

uint32_t RotateLeft(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// SplitMix64 step: spreads neighbouring seeds into unrelated generator states.
uint64_t SplitMix64(uint64_t& counter) {
    uint64_t z = (counter += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

Random::Random(uint32_t seed) {
    SetSeed(seed);
}

void Random::SetSeed(uint32_t seed) {
    uint64_t counter = seed;
    for (int i = 0; i < 4; i += 2) {
        const uint64_t word = SplitMix64(counter);
        _state[i] = static_cast<uint32_t>(word);
        _state[i + 1] = static_cast<uint32_t>(word >> 32);
    }
    // xoshiro must never sit in the all-zero state (it would stay there).
    if ((_state[0] | _state[1] | _state[2] | _state[3]) == 0)
        _state[0] = 1;
}

uint32_t Random::NextUInt() {
    const uint32_t result = RotateLeft(_state[1] * 5, 7) * 9;
    const uint32_t t = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Reject the lowest (2^32 mod span) outputs so every residue is equally likely.
    const uint32_t threshold = (0u - span) % span;
    uint32_t r = NextUInt();
    while (r < threshold)
        r = NextUInt();
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::Value() {
    // 24 bits fill a float mantissa exactly; dividing by 2^24 - 1 makes 1 reachable.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float t = Value();
    // This blend is exact at both ends and cannot overflow; rounding in between is clamped.
    const float value = minInclusive * (1.0f - t) + maxInclusive * t;
    return std::clamp(value, std::min(minInclusive, maxInclusive),
                      std::max(minInclusive, maxInclusive));
}

// Rejection sampling keeps these exact and portable (no sin/cos whose last bits differ
// between maths libraries).
Vector2 Random::InsideUnitCircle() {
    while (true) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f)
            return p;
    }
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f)
            return p;
    }
}

Vector3 Random::OnUnitSphere() {
    while (true) {
        const Vector3 p = InsideUnitSphere();
        const float sqrLength = glm::dot(p, p);
        if (sqrLength > 1e-4f)
            return p / std::sqrt(sqrLength);
    }
}

Random& Rand::Instance() {
    static Random instance(DefaultSeed);
    return instance;
}

}  // namespace Platform
