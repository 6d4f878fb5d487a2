#pragma once
// EnemyVehicleBase: the base of every enemy vehicle on a runner track — health shown above
// it, worn down by the player's bullets, and at zero an explosion into loose pieces.
//
// Creation step (Awake, overridable): `_currentHealth` := `_baseHealth`, then Initialized
// is raised (a view created later draws the health itself).
//
// TakeDamage(d): ignored once dead. Otherwise the health drops by d, clamped to
// 0 … 2147483648, the hit feedback and TookDamage(d) follow (OnTookDamage), and at 0 the
// enemy dies. CanTakeDamage() is not consulted: an enemy always takes its hits. Death runs
// once however many hits arrive in one frame.
//
// OnDied(), in this order:
//   1. the killable base (death sound, Died);
//   2. a delayed call of 4 s of real time that hides `_model`;
//   3. the collider on this object is switched off, so bullets and the car pass through;
//   4. PlayExplosionParticle() when an effect is set;
//   5. ScatterParts(): `_intactModel` is hidden, and every direct child of
//      `_brokenPieceParent` except the intact model becomes a loose piece — its rigid body
//      dynamic with gravity, its collider solid — pushed by an impulse along the unit
//      direction from the piece parent to the piece, times a whole number from 5 to 9
//      drawn from the engine's seedable random (drawn for every piece, so a seed gives the
//      same scatter every run). A piece within 1e-5 of the parent gets no push.
// A piece without a rigid body or a collider is a configuration error: an error line
// naming it, and it is left as it is.
//
// Editor fields: the KillableBase ones, "_baseHealth" (int), "_model" (the whole visible
// enemy), "_brokenPieceParent" (transform holding the pieces and the intact model),
// "_intactModel", "_explosionParticle" (may be left out).

#include "framework/utils/Event.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "runner/model/KillableBase.h"

namespace Brisa::Runner {

class EnemyVehicleBase : public KillableBase {
public:
    static constexpr float ModelHideDelay = 4.0f;
    static constexpr int MinScatterForce = 5;
    static constexpr int MaxScatterForce = 9;

    TillerUtils::Event<> Initialized;

    void TakeDamage(float damage) override;
    void OnDied() override;

    float GetCurrentHealth() const { return _currentHealth; }
    int GetBaseHealth() const { return _baseHealth; }
    void PlayExplosionParticle();
    void ScatterParts();
    static void ApplyForceToObject(Platform::Rigidbody& body, const Platform::Vector3& direction);
    void SetModelActive(bool isActive);

    void Awake() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    EnemyVehicleBase() = default;

    int _baseHealth = 0;
    Platform::Ref<Platform::GameObject> _model;
    Platform::Ref<Platform::Transform> _brokenPieceParent;
    Platform::Ref<Platform::GameObject> _intactModel;
    Platform::Ref<Platform::ParticleSystem> _explosionParticle;
    float _currentHealth = 0;

private:
    void LoosenPiece(Platform::Transform& piece);
};

}  // namespace Brisa::Runner
