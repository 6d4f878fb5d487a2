/*
 * Turns trigger contacts into a race result, using one flag per car so that a second contact by
 * the same car does nothing.
 */
#include "drag/DragFinishLine.h"

#include "drag/IDragCar.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace Brisa::Game {

void DragFinishLine::OnTriggerEnter(Platform::Collider& other) {
    if (other.CompareTag("Player")) {
        if (_playerPassed)
            return;
        _playerPassed = true;
        // The result depends on the enemy flag at this moment, so an opponent arriving later
        // cannot change it.
        PlayerPassedLine.Invoke(!_enemyPassed);
        StopCar(other.GetGameObject());
    } else if (other.CompareTag("Enemy")) {
        if (_enemyPassed)
            return;
        _enemyPassed = true;
        StopCar(other.GetGameObject());
    }
}

void DragFinishLine::StopCar(Platform::GameObject& carObject) {
    if (auto* car = carObject.GetComponentInParent<IDragCar>())
        car->StopCar();
}

}  // namespace Brisa::Game
