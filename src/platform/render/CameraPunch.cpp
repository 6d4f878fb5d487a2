/*
 * Keeps one damped view kick per engine. Punch starts or restarts it, BeginFrame ages it by
 * unscaled time, and Offset turns strength and age into a displacement without changing either.
 */
#include "platform/render/CameraPunch.h"

#include <algorithm>
#include <cmath>

namespace Platform {

void CameraPunch::Punch(float strength) {
    Engine* engine = Engine::TryCurrent();
    if (!engine || strength <= 0)
        return;
    CameraPunch* punch = engine->GetSystem<CameraPunch>();
    if (!punch)
        punch = &engine->AddSystem<CameraPunch>();
    // A finished punch counts as zero, so its old strength cannot outweigh a weaker new one.
    float remaining = punch->_elapsed < kDuration ? punch->_strength : 0.0f;
    punch->_strength = std::max(remaining, strength);
    punch->_elapsed = 0;
}

Vector2 CameraPunch::CurrentOffset() {
    Engine* engine = Engine::TryCurrent();
    CameraPunch* punch = engine ? engine->GetSystem<CameraPunch>() : nullptr;
    return punch ? punch->Offset() : Vector2(0.0f);
}

void CameraPunch::BeginFrame() {
    if (_elapsed < kDuration)
        _elapsed += static_cast<float>(Engine::Instance().time().unscaledDeltaTime);
}

Vector2 CameraPunch::Offset() const {
    if (_elapsed >= kDuration)
        return Vector2(0.0f);
    float fade = 1.0f - _elapsed / kDuration;
    // Squaring makes the kick die quickly: halfway through, fade is 0.5 and a quarter of the
    // strength is left.
    float amplitude = _strength * fade * fade;
    float phase = 2.0f * Mathf::PI * kFrequency * _elapsed;
    // Starts at full height (cosine), so the kick shows in the frame of the impact.
    return Vector2(std::sin(phase) / 3.0f, std::cos(phase)) * amplitude;
}

}  // namespace Platform
