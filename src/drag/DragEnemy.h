#pragma once
// DragEnemy: the opponent of a drag race (tag "Enemy"). It never shifts and never looks
// at the race: once started it gains `_accelerationSpeed` of internal speed per second up
// to `_topSpeed` (a display speed) and holds it, moving like every drag car. Its values
// are fixed for the race; nothing adjusts them to how the player is doing.
//
// The one exception is the player's first race, the shifting tutorial: while the tutorial
// record does not mark DragRaceSequence completed, its first frame replaces the editor
// values by 90 % of the player car's gear-1 top speed and 90 % of its acceleration, so a
// player who shifts overtakes it. Those come from the player's car data, which the car
// takes on its own first frame: when the opponent's first frame comes before it, the
// opponent waits for the car's Initialized and tunes itself then. Without a linked player
// car the editor values stay (a warning says so).
//
// Editor fields: "_topSpeed", "_accelerationSpeed", "_playerDragCar"
// (DragCarController), "_tires" (wheel transforms).

#include "drag/DragCarBase.h"
#include "drag/DragCarController.h"
#include "framework/utils/Event.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class DragEnemy : public DragCarBase {
public:
    static constexpr float TutorialShare = 0.9f;

    void AccelerateToTopSpeed() override;
    float GetMaxSpeed() const override { return _topSpeed; }
    const TransformList& GetTires() const override { return _tires; }
    float GetAccelerationSpeed() const { return _accelerationSpeed; }

    void Start() override;
    void OnDestroy() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void TuneForTutorial(const DragCarController& player);

    float _topSpeed = 100.0f;
    float _accelerationSpeed = 2.0f;
    Platform::Ref<DragCarController> _playerDragCar;
    TransformList _tires;
    TillerUtils::EventToken _playerInitializedToken = 0;
};

inline const Platform::ComponentType<DragEnemy> kDragEnemyComponentType{"DragEnemy"};

}  // namespace Brisa::Game
