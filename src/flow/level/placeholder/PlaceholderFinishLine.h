#pragma once
// PlaceholderFinishLine: the end of a placeholder track, on an object with a trigger
// collider inside a level. The first collider tagged "Player" that enters ends the level
// through its LevelBehaviour: won when `_isSuccess` is set and no collider tagged "Enemy"
// entered before it, lost otherwise. A finish with `_isSuccess` off stands for a block the
// car cannot pass. Later entries only repeat the level's completion report.
//
// Editor fields: "_isSuccess" (true by default).

#include "platform/core/Component.h"

namespace Brisa::Game {

class PlaceholderFinishLine : public Platform::Behaviour {
public:
    void OnTriggerEnter(Platform::Collider& other) override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    bool _isSuccess = true;
    bool _enemyPassed = false;
};

}  // namespace Brisa::Game
