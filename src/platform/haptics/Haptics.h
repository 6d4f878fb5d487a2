#pragma once
// Vibration feedback behind the game's haptics switch.
//
// The engine's HapticsSystem owns the device backend and the switch (on by default).
// Haptics is the game-facing face over the current engine's system: each feedback call
// reaches the backend only while the switch is on. Without a HapticsSystem (a build
// without a vibrating device) every call is dropped silently and IsEnabled reads false.
// The switch is not saved here; the game keeps the player's choice in its preferences.

#include <memory>

#include "platform/core/Engine.h"
#include "platform/haptics/HapticsBackend.h"

namespace Platform {

class HapticsSystem : public EngineSystem {
public:
    // A null backend when none is given.
    explicit HapticsSystem(std::unique_ptr<HapticsBackend> backend = nullptr);

    HapticsBackend& Backend() { return *_backend; }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    void Play(HapticFeedback feedback);

private:
    std::unique_ptr<HapticsBackend> _backend;
    bool _enabled = true;
};

class Haptics {
public:
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    static void LightImpact() { Play(HapticFeedback::LightImpact); }
    static void MediumImpact() { Play(HapticFeedback::MediumImpact); }
    static void HeavyImpact() { Play(HapticFeedback::HeavyImpact); }
    static void Selection() { Play(HapticFeedback::Selection); }
    static void Play(HapticFeedback feedback);

private:
    static HapticsSystem* System();
};

}  // namespace Platform
