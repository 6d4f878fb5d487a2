#pragma once
// What the haptics service asks of the device (a short vibration of some strength), and a
// null device that counts the requests for tests and desktop runs.

#include <array>

namespace Platform {

enum class HapticFeedback { LightImpact = 0, MediumImpact = 1, HeavyImpact = 2, Selection = 3 };

class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual void Play(HapticFeedback feedback) = 0;
};

class NullHapticsBackend : public HapticsBackend {
public:
    void Play(HapticFeedback feedback) override { ++_counts[static_cast<int>(feedback)]; }
    int Count(HapticFeedback feedback) const { return _counts[static_cast<int>(feedback)]; }
    int Total() const;

private:
    std::array<int, 4> _counts{};
};

}  // namespace Platform
