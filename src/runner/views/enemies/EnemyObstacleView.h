#pragma once
// EnemyObstacleView: the EnemyView of an enemy obstacle, which also plays its animations
// and takes it off the track after its death. It sits on the enemy's own object, next to
// the patrol controller when the enemy patrols.
//
// Creation step: the target vehicle is taken as the obstacle behaviour when it is one, a
// BaseAnimator is made over `_animator`, the patrol controller is looked up on this
// object, and the health label is drawn; then the EnemyView's creation step.
//
// While enabled it also listens to (all dropped when it is disabled):
//   patrol MoveStarted         bool "IsMoving" true (only with a patrol controller);
//   obstacle Shot              trigger "Shoot";
//   vehicle Died               EnemyObstacleBehaviour_OnDeath();
//   obstacle Attack            trigger "Attack";
//   LevelBehaviour::Completed  every tween on this object's transform stops (the patrol
//                              halts where it is).
// A hit (OnTookDamage): the EnemyView's redraw and damage number, then trigger "TakeHit".
// EnemyObstacleBehaviour_OnDeath(): the health label's object is hidden, and 1.5 s of real
// time later this object is deactivated.
//
// Editor fields: the EnemyView ones and "_animator" (the enemy's Animator; without one the
// animation calls do nothing).

#include <memory>

#include "framework/utils/Event.h"
#include "platform/animation/Animator.h"
#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/enemies/EnemyObstacleBehavior.h"
#include "runner/controllers/enemies/EnemyPatrolController.h"
#include "runner/views/enemies/BaseAnimator.h"
#include "runner/views/enemies/EnemyView.h"

namespace Brisa::Runner {

class EnemyObstacleView : public EnemyView {
public:
    static constexpr float DeactivateDelay = 1.5f;

    void EnemyObstacleBehaviour_OnDeath();

    BaseAnimator* GetEnemyObstacleAnimator() const { return _enemyObstacleAnimator.get(); }
    EnemyObstacleBehavior* GetEnemyObstacleBehaviour() const {
        return _enemyObstacleBehaviour.Get();
    }
    EnemyPatrolController* GetEnemyPatrolController() const { return _enemyPatrolController.Get(); }

    void Awake() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void OnTookDamage(float damageToPresent) override;

private:
    void StopOwnTweens();

    Platform::Ref<Platform::Animator> _animator;
    std::unique_ptr<BaseAnimator> _enemyObstacleAnimator;
    Platform::Ref<EnemyObstacleBehavior> _enemyObstacleBehaviour;
    Platform::Ref<EnemyPatrolController> _enemyPatrolController;

    TillerUtils::EventToken _moveStartedToken = 0;
    TillerUtils::EventToken _shotToken = 0;
    TillerUtils::EventToken _diedToken = 0;
    TillerUtils::EventToken _attackToken = 0;
    TillerUtils::EventToken _completedToken = 0;
};

inline const Platform::ComponentType<EnemyObstacleView> kEnemyObstacleViewComponentType{
    "EnemyObstacleView"};

}  // namespace Brisa::Runner
