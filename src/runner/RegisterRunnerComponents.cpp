/*
 * Makes the runner's component classes and its gate data asset known to the platform registries by
 * name. The components named here go in first, then the asset type, then the lock, queue, enemy
 * and end-zone groups through their own functions. One check at the top decides for the whole
 * sequence, so a repeated call changes nothing.
 */
#include "runner/RegisterRunnerComponents.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/DataAssetRegistry.h"
#include "runner/controllers/AttackActivationController.h"
#include "runner/controllers/FinishLineTrigger.h"
#include "runner/controllers/InLevelController.h"
#include "runner/controllers/PlayerAttackController.h"
#include "runner/controllers/PlayerController.h"
#include "runner/controllers/PlayerMovementController.h"
#include "runner/controllers/endgame/RegisterEndZoneComponents.h"
#include "runner/controllers/enemies/RegisterEnemyComponents.h"
#include "runner/controllers/gates/CarGate.h"
#include "runner/controllers/gates/GateSO.h"
#include "runner/controllers/gates/GateWithDamageChangeAmount.h"
#include "runner/controllers/gates/GateWithSetChangeAmount.h"
#include "runner/controllers/gates/MultiGateController.h"
#include "runner/controllers/gates/WeaponGate.h"
#include "runner/controllers/locks/RegisterLockComponents.h"
#include "runner/controllers/projectiles/DamagingProjectiles.h"
#include "runner/controllers/queue/RegisterQueueComponents.h"
#include "runner/views/CarGateView.h"
#include "runner/views/DamageNumber.h"
#include "runner/views/DamageNumberSpawner.h"
#include "runner/views/GateView.h"
#include "runner/views/GateViewWithSetChange.h"
#include "runner/views/RunnerCameraFollow.h"
#include "runner/views/WeaponGateView.h"
#include "runner/views/feedback/DeathFeedback.h"
#include "runner/views/feedback/GatePassFeedback.h"
#include "runner/views/feedback/RunnerSounds.h"
#include "runner/views/feedback/SpawnFeedback.h"

namespace Brisa::Runner {

void RegisterRunnerComponents() {
    Platform::ComponentRegistry& components = Platform::ComponentRegistry::Instance();
    // PlayerController stands for the entire list, being the first name registered below. If it
    // were registered elsewhere beforehand, everything after this check would be skipped,
    // including GateSO and the four groups. The name tested here and the one registered next must
    // therefore stay identical.
    if (components.IsRegistered("PlayerController"))
        return;
    // The strings are the keys, independent of the C++ class names. A class can be renamed without
    // touching data as long as its string stays, while a changed string no longer matches data
    // that uses the old one.
    components.Register<PlayerController>("PlayerController");
    components.Register<PlayerMovementController>("PlayerMovementController");
    components.Register<PlayerAttackController>("PlayerAttackController");
    components.Register<InLevelController>("InLevelController");
    components.Register<FinishLineTrigger>("FinishLineTrigger");
    components.Register<AttackActivationController>("AttackActivationController");
    components.Register<MultiGateController>("MultiGateController");
    components.Register<RunnerCameraFollow>("RunnerCameraFollow");
    components.Register<GateWithDamageChangeAmount>("GateWithDamageChangeAmount");
    components.Register<GateWithSetChangeAmount>("GateWithSetChangeAmount");
    components.Register<WeaponGate>("WeaponGate");
    components.Register<CarGate>("CarGate");
    components.Register<GateView>("GateView");
    components.Register<GateViewWithSetChange>("GateViewWithSetChange");
    components.Register<WeaponGateView>("WeaponGateView");
    components.Register<CarGateView>("CarGateView");
    components.Register<PlayerDamagingProjectile>("PlayerDamagingProjectile");
    components.Register<EnemyDamagingProjectile>("EnemyDamagingProjectile");
    components.Register<DamageNumber>("DamageNumber");
    components.Register<DamageNumberSpawner>("DamageNumberSpawner");
    components.Register<SpawnFeedback>("SpawnFeedback");
    components.Register<DeathFeedback>("DeathFeedback");
    components.Register<GatePassFeedback>("GatePassFeedback");
    components.Register<RunnerSounds>("RunnerSounds");
    // GateSO is a data asset, not a component, so it goes into the other registry; the check above
    // covers it only because both are filled in the same pass.
    Platform::DataAssetRegistry::Instance().Register<GateSO>("GateSO");
    // These four calls sit behind the check as well, so a component added to one of the groups
    // needs no entry in the list above.
    RegisterLockComponents();
    RegisterQueueComponents();
    RegisterEnemyComponents();
    RegisterEndZoneComponents();
}

}  // namespace Brisa::Runner
