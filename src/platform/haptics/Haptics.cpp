/*
 * Each static call looks up the current engine's HapticsSystem through System() and does nothing
 * if there is none; that system then checks its switch before asking the backend to vibrate.
 */
#include "platform/haptics/Haptics.h"

namespace Platform {

// Substituting the null backend keeps _backend non-null, so Play can dereference it unchecked.
HapticsSystem::HapticsSystem(std::unique_ptr<HapticsBackend> backend)
    : _backend(backend ? std::move(backend) : std::make_unique<NullHapticsBackend>()) {}

void HapticsSystem::Play(HapticFeedback feedback) {
    if (_enabled)
        _backend->Play(feedback);
}

HapticsSystem* Haptics::System() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<HapticsSystem>() : nullptr;
}

void Haptics::SetEnabled(bool enabled) {
    if (HapticsSystem* system = System())
        system->SetEnabled(enabled);
}

bool Haptics::IsEnabled() {
    HapticsSystem* system = System();
    return system && system->Enabled();
}

void Haptics::Play(HapticFeedback feedback) {
    if (HapticsSystem* system = System())
        system->Play(feedback);
}

}  // namespace Platform
