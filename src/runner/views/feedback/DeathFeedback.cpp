/*
 * Ties one death event to a sound and a camera punch, with a single token held from OnEnable to
 * OnDisable.
 */
#include "runner/views/feedback/DeathFeedback.h"

#include "platform/core/FieldVisitor.h"
#include "platform/render/CameraPunch.h"

namespace Brisa::Runner {

void DeathFeedback::OnEnable() {
    // A subject set in the editor wins. One found here stays in _subject, so later enables skip
    // the lookup while it lives.
    if (!_subject)
        _subject = GetComponent<KillableBase>();
    if (_subject)
        _diedToken = _subject->Died.Add([this] { OnDied(); });
}

void DeathFeedback::OnDisable() {
    if (_subject)
        _subject->Died.Remove(_diedToken);
    _diedToken = 0;
}

void DeathFeedback::OnDied() {
    _sound.Play();
    Platform::CameraPunch::Punch(_cameraPunch);
}

void DeathFeedback::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_subject", _subject);
    Platform::Field(visitor, "_sound", _sound);
    Platform::Field(visitor, "_cameraPunch", _cameraPunch);
}

}  // namespace Brisa::Runner
