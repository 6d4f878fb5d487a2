#pragma once
// DragFinishLine: the finish of a drag strip, on an object with a trigger collider across
// both lanes. The first car through decides the race:
//   - a collider tagged "Enemy" entering marks the opponent as through and starts its
//     coast-down;
//   - a collider tagged "Player" entering raises PlayerPassedLine(playerWon), where the
//     player won exactly when the opponent had not entered before, then starts the
//     player car's coast-down. It is raised once per line: the race has one outcome.
//   - anything else is ignored.
// StopCar(carObject) stops the drag car (IDragCar) on that object or above it.
//
// No editor fields.

#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class DragFinishLine : public Platform::Behaviour {
public:
    static inline TillerUtils::Event<bool> PlayerPassedLine;

    void StopCar(Platform::GameObject& carObject);
    bool EnemyPassed() const { return _enemyPassed; }
    bool PlayerPassed() const { return _playerPassed; }

    void OnTriggerEnter(Platform::Collider& other) override;

private:
    bool _enemyPassed = false;
    bool _playerPassed = false;
};

inline const Platform::ComponentType<DragFinishLine> kDragFinishLineComponentType{"DragFinishLine"};

}  // namespace Brisa::Game
