#pragma once
// BattleZoneController: a trigger volume across the track that sends its moving enemies
// off when the player car enters it.
//
// The first time a collider tagged "Player" enters the volume, the zone remembers it was
// triggered and every enemy in `_enemiesInZone` gets StartMovingBack(world z of
// `_finalPositionTransform`). Later entries, and colliders of other tags, do nothing.
//
// Configuration errors, an error line each and the game goes on: no
// `_finalPositionTransform` (reported on the first frame; the zone then starts nobody),
// an empty slot in `_enemiesInZone` (skipped).
//
// Editor fields: "_finalPositionTransform", "_enemiesInZone" (list of
// MovingEnemyController, usually objects elsewhere in the level).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/enemies/MovingEnemyController.h"

namespace Brisa::Runner {

class BattleZoneController : public Platform::Behaviour {
public:
    bool IsTriggered() const { return _triggeredWithZone; }
    const std::vector<Platform::Ref<MovingEnemyController>>& GetEnemiesInZone() const {
        return _enemiesInZone;
    }

    void Start() override;
    void OnTriggerEnter(Platform::Collider& other) override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void StartEnemies();

    Platform::Ref<Platform::Transform> _finalPositionTransform;
    std::vector<Platform::Ref<MovingEnemyController>> _enemiesInZone;
    bool _triggeredWithZone = false;
};

inline const Platform::ComponentType<BattleZoneController> kBattleZoneControllerComponentType{
    "BattleZoneController"};

}  // namespace Brisa::Runner
