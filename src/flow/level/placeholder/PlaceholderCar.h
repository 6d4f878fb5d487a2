#pragma once
// PlaceholderCar: a stand-in car for the placeholder levels until the runner and drag cars
// exist. It waits for the first tap of the level (the input's PointerDown, raised only
// while the level's input is on), then drives along world +z at `_speed` units per second
// of scaled game time until a level completes.
//
// The track's end is a PlaceholderFinishLine: the car needs a collider and the tag
// "Player" (an opponent "Enemy") for the finish to see it.
//
// Editor fields: "_speed".

#include "framework/utils/Event.h"
#include "platform/core/Component.h"

namespace Brisa::Game {

class PlaceholderCar : public Platform::Behaviour {
public:
    bool IsDriving() const { return _isDriving; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    float _speed = 12.0f;
    bool _isDriving = false;
    bool _hasFinished = false;
    TillerUtils::EventToken _tapToken = 0;
    TillerUtils::EventToken _completedToken = 0;
};

}  // namespace Brisa::Game
