/*
 * Turns trigger entries into a level result: an enemy's entry is only remembered, while the
 * player's is reported to the enclosing LevelBehaviour.
 */
#include "flow/level/placeholder/PlaceholderFinishLine.h"

#include "flow/level/LevelBehaviour.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace Brisa::Game {

void PlaceholderFinishLine::OnTriggerEnter(Platform::Collider& other) {
    if (other.CompareTag("Enemy")) {
        // Never cleared, so the order of arrival decides: enemy first, then player, is a loss.
        _enemyPassed = true;
        return;
    }
    if (!other.CompareTag("Player"))
        return;
    if (auto* level = GetComponentInParent<LevelBehaviour>())
        level->LevelComplete(_isSuccess && !_enemyPassed, 0.0f);
}

void PlaceholderFinishLine::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_isSuccess", _isSuccess);
}

}  // namespace Brisa::Game
