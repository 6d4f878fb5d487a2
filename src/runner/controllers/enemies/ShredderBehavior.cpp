/*
 * Filters trigger contacts by tag, then removes the junk object and starts the particle effect.
 */
#include "runner/controllers/enemies/ShredderBehavior.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace Brisa::Runner {

void ShredderBehavior::OnTriggerEnter(Platform::Collider& other) {
    if (!other.CompareTag(JunkTag))
        return;
    Platform::Destroy(other.GetGameObject());
    // An unset `_shredParticle` skips only the effect; the junk has already been handed to
    // Destroy.
    if (_shredParticle && !_shredParticle->IsEmitting())
        _shredParticle->Play();
}

void ShredderBehavior::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_shredParticle", _shredParticle);
}

}  // namespace Brisa::Runner
