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
// PlayText(text, follow, color) is the same effect showing any text in a given colour (the
// "+4 SPEED" over the car when it passes a gate). With `_popScale` above 0 the object also
// pops in: its scale grows from _popScale × its own scale to its own scale over
// `_popDuration` seconds (out-back), so the text lands with a small overshoot.
//
// Editor fields: "_label" (the WorldLabel; the first one on this object or below when
// left out), "_riseHeight" (1.5), "_lifetime" (0.8), "_popScale" (0: no pop),
// "_popDuration" (0.3).

#include <string>

#include "platform/core/Component.h"
#include "platform/render/WorldLabel.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/tween/TweenHandle.h"

namespace Brisa::Runner {

class DamageNumber : public Platform::Behaviour {
public:
    void Play(float amount, Platform::Transform* follow = nullptr);
    void PlayText(const std::string& text, Platform::Transform* follow,
                  const Platform::Color& color);

    Platform::WorldLabel* GetLabel() const { return _label.Get(); }
    float GetLifetime() const { return _lifetime; }

    void Awake() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void Start(const std::string& text, Platform::Transform* follow, const Platform::Color& color);
    void PopIn(Platform::Transform& self);
    void StopTweens();
    void Rise(Platform::Transform& self);
    void RiseFollowing(Platform::Transform& self, Platform::Transform& follow);
    void PlaceNextToFollowed();

    Platform::Ref<Platform::WorldLabel> _label;
    float _riseHeight = 1.5f;
    float _lifetime = 0.8f;
    float _popScale = 0;
    float _popDuration = 0.3f;
    Platform::Vector3 _baseScale{1, 1, 1};
    Platform::Color _opaqueColor;
    Platform::Ref<Platform::Transform> _followed;
    Platform::Vector3 _offsetFromFollowed{0, 0, 0};
    float _risen = 0;
    Platform::TweenHandle _rise;
    Platform::TweenHandle _fade;
    Platform::TweenHandle _pop;
};

inline const Platform::ComponentType<DamageNumber> kDamageNumberComponentType{"DamageNumber"};

}  // namespace Brisa::Runner
