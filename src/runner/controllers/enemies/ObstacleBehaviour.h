#pragma once
// ObstacleBehaviour: a plain barrier on the track that knocks the player car back once.
//
// The first time a collider tagged "Player" whose object carries an IDamageable enters
// this object's trigger volume, that subject takes `_damage` and the obstacle counts as
// triggered; every later contact does nothing. OnTriggerWithPlayer(d) is the same hit for
// a given subject, also only while not yet triggered. Other tags are ignored.
//
// Editor fields: "_damage", "_isTriggered" (false).

#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"
#include "runner/model/IObstacle.h"

namespace Brisa::Runner {

class ObstacleBehaviour : public Platform::Behaviour, public IObstacle {
public:
    void OnTriggerWithPlayer(IDamageable& targetDamageable) override;
    bool GetIsTriggered() const override { return _isTriggered; }
    void SetIsTriggered(bool isTriggered) override { _isTriggered = isTriggered; }
    float GetDamage() const override { return _damage; }

    void OnTriggerEnter(Platform::Collider& other) override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    float _damage = 0;
    bool _isTriggered = false;
};

inline const Platform::ComponentType<ObstacleBehaviour> kObstacleBehaviourComponentType{
    "ObstacleBehaviour"};

}  // namespace Brisa::Runner
