#pragma once
// DamageNumber: the floating number a hit throws — a WorldLabel that shows the amount,
// rises and fades out, then switches its object off.
//
// Play(amount) restarts the effect from where the object stands now: the label shows the
// amount in the general number format ("8", "-1", "2.5"), at full opacity, and over
// `_lifetime` seconds of game time the object rises `_riseHeight` units (out-cubic) while
// the label fades to transparent (in-quad). At the end the object is deactivated, which
// hands it back to the DamageNumberSpawner that made it.
//
// Editor fields: "_label" (the WorldLabel; the first one on this object or below when
// left out), "_riseHeight" (1.5), "_lifetime" (0.8).

#include "platform/core/Component.h"
#include "platform/render/WorldLabel.h"
#include "platform/tween/TweenHandle.h"

namespace Brisa::Runner {

class DamageNumber : public Platform::Behaviour {
public:
    void Play(float amount);

    Platform::WorldLabel* GetLabel() const { return _label.Get(); }
    float GetLifetime() const { return _lifetime; }

    void Awake() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void StopTweens();

    Platform::Ref<Platform::WorldLabel> _label;
    float _riseHeight = 1.5f;
    float _lifetime = 0.8f;
    Platform::Color _opaqueColor;
    Platform::TweenHandle _rise;
    Platform::TweenHandle _fade;
};

}  // namespace Brisa::Runner
