/*
 * Enters the enemy components and their two views in the shared component registry under fixed
 * names. A single name stands for the whole batch, which makes repeated calls harmless.
 * EnemyVehicleBase is not in the list, being a base class with a protected constructor.
 */
#include "runner/controllers/enemies/RegisterEnemyComponents.h"

#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/enemies/BattleZoneController.h"
#include "runner/controllers/enemies/EnemyObstacleBehavior.h"
#include "runner/controllers/enemies/EnemyPatrolController.h"
#include "runner/controllers/enemies/MovingEnemyController.h"
#include "runner/controllers/enemies/ObstacleBehaviour.h"
#include "runner/controllers/enemies/ShootingEnemyObstacle.h"
#include "runner/controllers/enemies/ShredderBehavior.h"
#include "runner/views/enemies/EnemyObstacleView.h"
#include "runner/views/enemies/EnemyView.h"

namespace Brisa::Runner {

void RegisterEnemyComponents() {
    Platform::ComponentRegistry& components = Platform::ComponentRegistry::Instance();
    // Only this name is tested; when it is known, none of the registrations below run.
    if (components.IsRegistered("EnemyObstacleBehavior"))
        return;
    // Has to keep the same spelling as the name tested above, or a second call would run the whole
    // list again.
    components.Register<EnemyObstacleBehavior>("EnemyObstacleBehavior");
    components.Register<ShootingEnemyObstacle>("ShootingEnemyObstacle");
    components.Register<MovingEnemyController>("MovingEnemyController");
    components.Register<BattleZoneController>("BattleZoneController");
    components.Register<EnemyPatrolController>("EnemyPatrolController");
    components.Register<ObstacleBehaviour>("ObstacleBehaviour");
    components.Register<ShredderBehavior>("ShredderBehavior");
    components.Register<EnemyView>("EnemyView");
    components.Register<EnemyObstacleView>("EnemyObstacleView");
}

}  // namespace Brisa::Runner
