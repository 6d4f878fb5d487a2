#pragma once
// ShredderBehavior: a trigger volume that swallows the junk of broken car pieces.
//
// When a collider tagged "JunkParent" enters it, that collider's object is destroyed (at
// the end of the frame, children with it) and `_shredParticle` plays unless it is already
// emitting, so a stream of junk keeps one burst going rather than restarting it. Other
// tags are ignored.
//
// Editor fields: "_shredParticle" (may be left out).

#include "platform/core/Component.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Runner {

class ShredderBehavior : public Platform::Behaviour {
public:
    static constexpr const char* JunkTag = "JunkParent";

    void OnTriggerEnter(Platform::Collider& other) override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    Platform::Ref<Platform::ParticleSystem> _shredParticle;
};

inline const Platform::ComponentType<ShredderBehavior> kShredderBehaviorComponentType{
    "ShredderBehavior"};

}  // namespace Brisa::Runner
