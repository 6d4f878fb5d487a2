/*
 * Passes the entry of a Player-tagged collider on to the listeners of EndGameStarted.
 */
#include "runner/controllers/endgame/EndGameTrigger.h"

#include "platform/physics/Collider.h"

namespace Brisa::Runner {

void EndGameTrigger::OnTriggerEnter(Platform::Collider& other) {
    if (other.CompareTag("Player"))
        EndGameStarted.Invoke();
}

}  // namespace Brisa::Runner
