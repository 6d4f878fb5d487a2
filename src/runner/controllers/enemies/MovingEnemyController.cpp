/*
 * Drives an enemy along z, then shrinks it and switches it off, unless death cuts in. The steps
 * are linked by completion callbacks of tweens on one transform, so killing that transform's
 * tweens breaks the chain at whatever step it has reached. _isInScaleAnimation tells OnDied
 * whether shrinking had begun.
 */
#include "runner/controllers/enemies/MovingEnemyController.h"

#include "platform/core/FieldVisitor.h"
#include "platform/tween/Tween.h"

namespace Brisa::Runner {

using Platform::Ease;
using Platform::Tween;

void MovingEnemyController::StartMovingBack(float finalZPos) {
    if (_isDead)
        return;
    SetMovementParticlePlaying(true);
    // SetSpeedBased makes the third argument a speed instead of a duration: a run of 26 units
    // takes 2 s.
    Tween::MoveZ(GetTransform(), finalZPos, DriveSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([this] { ScaleDownAndDisable(); });
}

void MovingEnemyController::ScaleDownAndDisable() {
    _isInScaleAnimation = true;
    Tween::Scale(GetTransform(), EscapeScale, EscapeDuration)
        .SetEase(Ease::Linear)
        .OnComplete([this] { Deactivate(); });
}

void MovingEnemyController::OnDied() {
    EnemyVehicleBase::OnDied();
    // Has to come before the regrow tween below, which runs on the same transform and would be
    // killed with the rest.
    Tween::Kill(GetTransform());
    SetMovementParticlePlaying(false);
    if (_isInScaleAnimation) {
        Tween::Scale(GetTransform(), 1.0f, RegrowDuration).SetEase(Ease::Linear).OnComplete([this] {
            Deactivate();
        });
    }
}

void MovingEnemyController::SetMovementParticlePlaying(bool isPlaying) {
    for (const auto& particles : _movementParticles) {
        if (!particles)
            continue;
        if (isPlaying)
            particles->Play();
        else
            particles->Stop();
    }
}

void MovingEnemyController::Reflect(Platform::FieldVisitor& visitor) {
    EnemyVehicleBase::Reflect(visitor);
    Platform::Field(visitor, "_movementParticles", _movementParticles);
}

}  // namespace Brisa::Runner
