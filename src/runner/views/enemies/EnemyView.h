#pragma once
// EnemyView: shows an enemy vehicle's health on a label above it and throws a floating
// damage number for every hit.
//
// While enabled it listens to its vehicle (RegisterEvents; UnregisterEvents when
// disabled): Initialized → UpdateHealthText, TookDamage → OnTookDamage. On its first
// frame it draws the label once more, so the order in which the vehicle and the view are
// created does not matter.
//   UpdateHealthText(): the label shows the vehicle's current health in the general
//   number format ("30", "12.5", "0").
//   OnTookDamage(d): the label is redrawn and a damage number showing d is thrown at
//   `_damageTextSpawnPos` (this object when none), travelling with that transform while it
//   rises, so it keeps up with a driving or patrolling enemy.
// The overridable steps, in order: the creation step (Awake), RegisterEvents,
// UnregisterEvents, OnTookDamage.
//
// Configuration errors, an error line each on creation: no `_targetVehicle` (the view
// shows nothing), no `_healthText` (hits still throw numbers).
//
// Editor fields: "_targetVehicle" (an EnemyVehicleBase), "_takeHitVFX" (the damage-number
// template, {"template": ...}), "_damageTextSpawnPos", "_healthText" (a WorldLabel),
// "_hitSound" (a SoundCue played at every hit).

#include <string>

#include "framework/utils/Event.h"
#include "platform/render/WorldLabel.h"
#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/enemies/EnemyVehicleBase.h"
#include "runner/views/DamageableViewBase.h"

namespace Brisa::Runner {

class EnemyView : public DamageableViewBase {
public:
    EnemyView() { _damageNumbersFollow = true; }

    void UpdateHealthText();
    EnemyVehicleBase* GetTargetVehicle() const { return _targetVehicle.Get(); }
    // What the health label shows now ("" without a label).
    std::string GetShownHealth() const;

    void Awake() override;
    void OnEnable() override { RegisterEvents(); }
    void OnDisable() override { UnregisterEvents(); }
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    virtual void RegisterEvents();
    virtual void UnregisterEvents();
    // OnTookDamage is the base's: redraw, then the damage number.
    void UpdateVisuals() override { UpdateHealthText(); }

    Platform::Ref<EnemyVehicleBase> _targetVehicle;
    Platform::Ref<Platform::WorldLabel> _healthText;

private:
    TillerUtils::EventToken _initializedToken = 0;
    TillerUtils::EventToken _tookDamageToken = 0;
};

inline const Platform::ComponentType<EnemyView> kEnemyViewComponentType{"EnemyView"};

}  // namespace Brisa::Runner
