#include "runner/views/DamageNumber.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/math/TextFormat.h"
#include "platform/tween/Tween.h"

namespace Brisa::Runner {

using Platform::Color;
using Platform::Tween;

void DamageNumber::Awake() {
    if (!_label)
        _label = GetComponentInChildren<Platform::WorldLabel>(true);
    if (_label) {
        _opaqueColor = _label->color();
        _opaqueColor.a = 1.0f;
    }
}

void DamageNumber::Play(float amount, Platform::Transform* follow) {
    StopTweens();
    Platform::Transform& self = transform();
    if (follow)
        RiseFollowing(self, *follow);
    else
        Rise(self);
    if (!_label)
        return;
    Platform::WorldLabel* label = _label.Get();
    label->SetText(Platform::TextFormat::General(amount));
    label->SetColor(_opaqueColor);
    Platform::GameObject* object = &gameObject();
    _fade = Tween::ToAlpha([label] { return label->color(); },
                           [label](Color color) { label->SetColor(color); }, 0.0f, _lifetime)
                .SetEase(Platform::Ease::InQuad)
                .SetTarget(*label)
                .OnComplete([object] { object->SetActive(false); });
}

void DamageNumber::Rise(Platform::Transform& self) {
    _followed.Reset();
    _rise = Tween::Move(self, self.position() + Platform::Vector3(0, _riseHeight, 0), _lifetime)
                .SetEase(Platform::Ease::OutCubic);
}

void DamageNumber::RiseFollowing(Platform::Transform& self, Platform::Transform& follow) {
    _followed = &follow;
    _offsetFromFollowed = self.position() - follow.position();
    _risen = 0;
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
    if (_followed)
        transform().SetPosition(_followed->position() + _offsetFromFollowed +
                                Platform::Vector3(0, _risen, 0));
}

void DamageNumber::StopTweens() {
    _rise.Kill();
    _fade.Kill();
}

void DamageNumber::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_label", _label);
    Platform::Field(visitor, "_riseHeight", _riseHeight);
    Platform::Field(visitor, "_lifetime", _lifetime);
}

}  // namespace Brisa::Runner
