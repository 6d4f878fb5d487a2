/*
 * Turns the player's entry into a static event, so listeners need no reference to a particular
 * volume.
 */
#include "tutorial/steps/SwerveTutorialTrigger.h"

#include "platform/physics/Collider.h"

namespace Brisa::Tutorial {

void SwerveTutorialTrigger::OnTriggerEnter(Platform::Collider& other) {
    if (other.CompareTag(PlayerTag))
        SwerveTutorialTriggered.Invoke();
}

}  // namespace Brisa::Tutorial
