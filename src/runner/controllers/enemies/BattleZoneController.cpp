/*
 * Starts a group of enemies driving when the player enters a trigger volume. Start only reports
 * gaps in the setup and changes nothing. OnTriggerEnter lets the first player contact through,
 * sets the one-shot flag and calls StartEnemies, which hands the same target z to every filled
 * slot.
 */
#include "runner/controllers/enemies/BattleZoneController.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace Brisa::Runner {

void BattleZoneController::Start() {
    if (!_finalPositionTransform)
        Platform::Debug::LogError("BattleZoneController: " + name() +
                                  " has no _finalPositionTransform");
    for (const auto& enemy : _enemiesInZone) {
        if (!enemy)
            Platform::Debug::LogError("BattleZoneController: " + name() +
                                      " lists an empty enemy in _enemiesInZone");
    }
}

void BattleZoneController::OnTriggerEnter(Platform::Collider& other) {
    if (_triggeredWithZone || !other.CompareTag("Player"))
        return;
    // Set even when StartEnemies then returns for lack of a final position, so the first entry
    // uses up the zone either way.
    _triggeredWithZone = true;
    StartEnemies();
}

void BattleZoneController::StartEnemies() {
    if (!_finalPositionTransform)
        return;
    // Read at the moment of triggering, so the enemies head for where the transform is then.
    const float finalZ = _finalPositionTransform->Position().z;
    for (const auto& enemy : _enemiesInZone) {
        if (enemy)
            enemy->StartMovingBack(finalZ);
    }
}

void BattleZoneController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_finalPositionTransform", _finalPositionTransform);
    Platform::Field(visitor, "_enemiesInZone", _enemiesInZone);
}

}  // namespace Brisa::Runner
