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
// Play(amount, follow) with a transform to follow keeps the number at its starting offset
// from that transform while it rises, so a number thrown off a moving subject travels with
// it; the number stays where it is if the followed object goes away.
//
// Editor fields: "_label" (the WorldLabel; the first one on this object or below when
// left out), "_riseHeight" (1.5), "_lifetime" (0.8).

#include "platform/core/Component.h"
#include "platform/render/WorldLabel.h"
#include "platform/tween/TweenHandle.h"

namespace Brisa::Runner {

class DamageNumber : public Platform::Behaviour {
public:
    void Play(float amount, Platform::Transform* follow = nullptr);

    Platform::WorldLabel* GetLabel() const { return _label.Get(); }
    float GetLifetime() const { return _lifetime; }

    void Awake() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void StopTweens();
    void Rise(Platform::Transform& self);
    void RiseFollowing(Platform::Transform& self, Platform::Transform& follow);
    void PlaceNextToFollowed();

    Platform::Ref<Platform::WorldLabel> _label;
    float _riseHeight = 1.5f;
    float _lifetime = 0.8f;
    Platform::Color _opaqueColor;
    Platform::Ref<Platform::Transform> _followed;
    Platform::Vector3 _offsetFromFollowed{0, 0, 0};
    float _risen = 0;
    Platform::TweenHandle _rise;
    Platform::TweenHandle _fade;
};

}  // namespace Brisa::Runner
