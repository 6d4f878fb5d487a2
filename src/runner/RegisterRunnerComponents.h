#pragma once
// Registers the runner components that level templates and pooled objects name with the
// ComponentRegistry, under their class names, and the gate data asset "GateSO" with the
// DataAssetRegistry:
//   player car    PlayerController, PlayerMovementController, PlayerAttackController
//   track         InLevelController, FinishLineTrigger, AttackActivationController,
//                 MultiGateController, RunnerCameraFollow
//   gates         GateWithDamageChangeAmount, GateWithSetChangeAmount, WeaponGate,
//                 CarGate, GateView, GateViewWithSetChange, WeaponGateView, CarGateView
//   pooled        PlayerDamagingProjectile, EnemyDamagingProjectile, DamageNumber,
//                 DamageNumberSpawner
// Call once at start-up, before the game scene loads; calling again is harmless.

namespace Brisa::Runner {

void RegisterRunnerComponents();

}  // namespace Brisa::Runner
