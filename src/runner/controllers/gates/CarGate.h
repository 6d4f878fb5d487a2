#pragma once
// CarGate: a gate that offers the car of the level the collected experience has reached.
// It cannot be shot (it is no damageable) and never wears out: every contact triggers it
// (raising Triggered) and sets the car's CarLevel to `_carLevel`; the car changes its
// model only when its mounted car's level is lower, so driving through twice does nothing
// more the second time.
//
// From its first frame it follows LevelExperienceController::LevelChanged (dropped while it is
// disabled): `_carLevel` := the current car level (RunnerProgression), and on every change the new
// level, raising CarLevelChanged for the view — also when the first frame finds a level other than
// 1, so a view that drew first is brought up to date.
//
// It sits on an object tagged "Gate" with a trigger collider. No editor fields.

#include "framework/utils/Event.h"
#include "framework/utils/Subscription.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"
#include "runner/model/IGate.h"

namespace Brisa::Runner {

class CarGate : public Platform::Behaviour, public IGate {
public:
    TillerUtils::Event<> CarLevelChanged;
    TillerUtils::Event<> Triggered;

    float GetEffectAmount() const override { return static_cast<float>(_carLevel); }
    StatType GetEffectingStatType() const override { return StatType::CarLevel; }
    bool TryTriggerWithGate() override;
    // Always true: the car itself decides whether the offered car is an upgrade.
    bool GetIsHigherLevelThanPlayer() const { return true; }

    void OnLevelChanged(int newLevel);
    int GetCarLevel() const { return _carLevel; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ListenToCarLevel();
    int _carLevel = 1;
    TillerUtils::Subscription _levelChanged;
};

inline const Platform::ComponentType<CarGate> kCarGateComponentType{"CarGate"};

}  // namespace Brisa::Runner
