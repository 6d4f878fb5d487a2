#include "runner/controllers/queue/QueueElementBase.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

namespace Brisa::Runner {

void QueueElementBase::SetModelActive(bool isActive) {
    if (_model)
        _model->GetGameObject().SetActive(isActive);
}

bool QueueElementBase::GetIsModelActive() const {
    return _model && _model->GetGameObject().ActiveInHierarchy();
}

void QueueElementBase::Start() {
    if (!_model)
        Platform::Debug::LogError(name() + ": queue element without _model; nothing to show");
}

void QueueElementBase::OnDisable() {
    // Only the calls this element started itself: the queue's tweens on its transform are
    // ended by the queue, which knows when it lets an element go.
    Platform::Tween::Kill(*this);
}

void QueueElementBase::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_poolTag", _poolTag);
    Platform::Field(visitor, "_bulletTag", _bulletTag);
    Platform::Field(visitor, "_model", _model);
    Platform::Field(visitor, "_offsets", _offsets);
}

}  // namespace Brisa::Runner
