#pragma once
// MovingEnemyController: an enemy vehicle that waits on the track until the car enters
// its battle zone, then drives off down the track and escapes at the end of its run
// unless it is shot first.
//
//   Waiting   until StartMovingBack(z) (from its BattleZoneController);
//   Driving   the movement particles play and the enemy's world z is tweened to z at 13
//             units per second, linearly; on arrival ScaleDownAndDisable();
//   Escaping  it shrinks to scale 0.1 over 1 s, linearly, and then its object is
//             deactivated — it got away;
//   Dead      from any of these: the enemy-vehicle death, every tween on its transform is
//             stopped (a driving enemy stops where it is), the movement particles stop,
//             and an escaping one grows back to scale 1 over 0.2 s and is then
//             deactivated.
// StartMovingBack on a dead enemy does nothing.
//
// Editor fields: the EnemyVehicleBase ones, "_movementParticles" (list of particle
// systems, e.g. exhaust; may be empty).

#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/enemies/EnemyVehicleBase.h"

namespace Brisa::Runner {

class MovingEnemyController : public EnemyVehicleBase {
public:
    static constexpr float DriveSpeed = 13.0f;
    static constexpr float EscapeScale = 0.1f;
    static constexpr float EscapeDuration = 1.0f;
    static constexpr float RegrowDuration = 0.2f;

    void StartMovingBack(float finalZPos);
    void SetMovementParticlePlaying(bool isPlaying);
    void ScaleDownAndDisable();
    bool IsInScaleAnimation() const { return _isInScaleAnimation; }

    void OnDied() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void Deactivate() { GetGameObject().SetActive(false); }

    std::vector<Platform::Ref<Platform::ParticleSystem>> _movementParticles;
    bool _isInScaleAnimation = false;
};

inline const Platform::ComponentType<MovingEnemyController> kMovingEnemyControllerComponentType{
    "MovingEnemyController"};

}  // namespace Brisa::Runner
