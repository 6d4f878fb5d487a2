#pragma once
// PodiumView: a turntable that shows the car model of the player's progress, the car of
// the car level CarLevelsByEndReached gives for the ends reached so far (the table's last
// entry beyond it).
//
// On its first frame `_model` starts turning about its local y axis, 360° every
// `_spinPeriod` seconds, linear, for ever, and a copy of that car is put on it (a child at
// local position zero). A completed level stops the turning. The podium stands in the game
// scene and serves every level: at each level start it turns again and, when the player
// has reached another end meanwhile, swaps the car for the one that now belongs to the
// progress. Without a car model for the level (no item holders or no cars) the turntable
// stays empty.
//
// Editor fields: "_model" (the turntable transform), "_spinPeriod" (5).

#include "framework/utils/Event.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class PodiumView : public Platform::Behaviour {
public:
    // The car copy on the turntable, or null.
    Platform::GameObject* GetShownCar() const { return _shownCar.Get(); }
    int GetShownCarLevel() const { return _shownCarLevel; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void Refresh();
    void Spin();
    void StopSpinning();
    void PlaceCar();

    Platform::Ref<Platform::Transform> _model;
    float _spinPeriod = 5.0f;
    Platform::Ref<Platform::GameObject> _shownCar;
    int _shownCarLevel = 0;
    bool _started = false;
    TillerUtils::EventToken _completedToken = 0;
    TillerUtils::EventToken _startedToken = 0;
};

inline const Platform::ComponentType<PodiumView> kPodiumViewComponentType{"PodiumView"};

}  // namespace Brisa::Game
