/*
 * Plays the rise, fade and optional pop of a floating text on an object that can be replayed. Play
 * and PlayText both end in Start, which stops the previous run, starts the movement from the
 * current position and lets the fade switch the object off. Callers must therefore place the
 * object before playing it.
 */
#include "runner/views/DamageNumber.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/math/TextFormat.h"
#include "platform/tween/Tween.h"

namespace Brisa::Runner {

using Platform::Color;
using Platform::Tween;

void DamageNumber::Awake() {
    // Captured before any pop alters the scale, so each replay grows from and to the same size
    // however the last one ended.
    _baseScale = GetTransform().LocalScale();
    if (!_label)
        _label = GetComponentInChildren<Platform::WorldLabel>(true);
    if (_label) {
        _opaqueColor = _label->GetColor();
        // The configured alpha is replaced by 1, so a translucent label still starts fully
        // visible.
        _opaqueColor.a = 1.0f;
    }
}

void DamageNumber::Play(float amount, Platform::Transform* follow) {
    Start(Platform::TextFormat::General(amount), follow, _opaqueColor);
}

void DamageNumber::PlayText(const std::string& text, Platform::Transform* follow,
                            const Platform::Color& color) {
    Color opaque = color;
    opaque.a = 1.0f;
    Start(text, follow, opaque);
}

void DamageNumber::PopIn(Platform::Transform& self) {
    // With a base scale of 2 and _popScale 0.5 the object starts at 1 and grows to 2, briefly
    // passing it because of OutBack.
    self.SetLocalScale(_baseScale * _popScale);
    _pop = Tween::Scale(self, _baseScale, _popDuration).SetEase(Platform::Ease::OutBack);
}

void DamageNumber::Start(const std::string& text, Platform::Transform* follow,
                         const Platform::Color& color) {
    // Tweens of an earlier run would otherwise keep writing position, alpha and scale against the
    // new ones.
    StopTweens();
    Platform::Transform& self = GetTransform();
    if (follow)
        RiseFollowing(self, *follow);
    else
        Rise(self);
    if (_popScale > 0)
        PopIn(self);
    if (!_label)
        return;
    Platform::WorldLabel* label = _label.Get();
    label->SetText(text);
    label->SetColor(color);
    Platform::GameObject* object = &GetGameObject();
    // InQuad keeps the text readable early on: halfway through, alpha is still 1 - 0.5 × 0.5 =
    // 0.75. Completion of this tween, not of the rise, deactivates the object.
    _fade = Tween::ToAlpha([label] { return label->GetColor(); },
                           [label](Color color) { label->SetColor(color); }, 0.0f, _lifetime)
                .SetEase(Platform::Ease::InQuad)
                .SetTarget(*label)
                .OnComplete([object] { object->SetActive(false); });
}

void DamageNumber::Rise(Platform::Transform& self) {
    _followed.Reset();
    // The end point is fixed here. OutCubic covers most of the height early: with 1.5 units,
    // 1.3125 are done at half time.
    _rise = Tween::Move(self, self.Position() + Platform::Vector3(0, _riseHeight, 0), _lifetime)
                .SetEase(Platform::Ease::OutCubic);
}

void DamageNumber::RiseFollowing(Platform::Transform& self, Platform::Transform& follow) {
    _followed = &follow;
    _offsetFromFollowed = self.Position() - follow.Position();
    _risen = 0;
    // The tween drives only the height in _risen, because the followed transform may move
    // meanwhile; the position is rebuilt from its current place at each step.
    _rise = Tween::To([this] { return _risen; },
                      [this](float risen) {
                          _risen = risen;
                          PlaceNextToFollowed();
                      },
                      _riseHeight, _lifetime)
                .SetEase(Platform::Ease::OutCubic)
                .SetTarget(self);
}

void DamageNumber::PlaceNextToFollowed() {
    // With the target at x = 10, a stored offset of 1 and _risen 0.5, the number sits at x = 11,
    // raised by 0.5.
    if (_followed)
        GetTransform().SetPosition(_followed->Position() + _offsetFromFollowed +
                                   Platform::Vector3(0, _risen, 0));
}

void DamageNumber::StopTweens() {
    _rise.Kill();
    _fade.Kill();
    _pop.Kill();
}

void DamageNumber::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_label", _label);
    Platform::Field(visitor, "_riseHeight", _riseHeight);
    Platform::Field(visitor, "_lifetime", _lifetime);
    Platform::Field(visitor, "_popScale", _popScale);
    Platform::Field(visitor, "_popDuration", _popDuration);
}

}  // namespace Brisa::Runner
