/*
 * Handles one finish per trigger: the latch is set, the car is stopped and the progress is stored
 * before Success is raised, so its listeners already find the new count and level.
 */
#include "runner/controllers/FinishLineTrigger.h"

#include "assembly/CarLevelsByEndReached.h"
#include "platform/physics/Collider.h"
#include "runner/controllers/PlayerController.h"
#include "stats/PlayerData.h"

namespace Brisa::Runner {

void FinishLineTrigger::OnTriggerEnter(Platform::Collider& other) {
    if (_triggeredWithPlayer || !other.CompareTag("Player"))
        return;
    // Set even when the tagged object carries no PlayerController, so such a contact still counts
    // as the finish.
    _triggeredWithPlayer = true;
    if (auto* player = other.GetGameObject().GetComponent<PlayerController>())
        player->DisableMovement();
    OnTriggeredWithPlayer();
}

void FinishLineTrigger::OnTriggeredWithPlayer() {
    Game::PlayerData& data = Game::PlayerData::Instance();
    const int reachedEnds = data.EndGameReachedCount();
    const int upgradeLevel = Game::CarLevelsByEndReached::GetUpgradeLevelByEndReached(reachedEnds);
    data.SetEndGameReachedCount(reachedEnds + 1);
    if (data.ExperienceLevel() < upgradeLevel)
        data.SetExperienceLevel(upgradeLevel);
    Success.Invoke();
}

}  // namespace Brisa::Runner
