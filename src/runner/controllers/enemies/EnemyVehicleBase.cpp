/*
 * Tracks an enemy's health and breaks the vehicle apart when it runs out. Awake fills the health,
 * TakeDamage lowers it and calls the inherited Die at zero, and OnDied runs the effects, ending
 * with ScatterParts, which passes the pieces one by one to LoosenPiece. The object references are
 * optional and tested before use, but LoosenPiece relies on ScatterParts having checked
 * _brokenPieceParent.
 */
#include "runner/controllers/enemies/EnemyVehicleBase.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace Brisa::Runner {

namespace {

// The largest 32-bit int rounds to exactly this value as a float, so any _baseHealth fits under
// the cap.
constexpr float kMaxHealth = 2147483648.0f;

}  // namespace

void EnemyVehicleBase::Awake() {
    // Set before Initialized is raised, so its listeners already read the full health.
    _currentHealth = static_cast<float>(_baseHealth);
    Initialized.Invoke();
}

void EnemyVehicleBase::TakeDamage(float damage) {
    if (_isDead)
        return;
    // With 10 health and 25 damage the result is -15, clamped to 0; OnTookDamage still receives
    // the full 25.
    _currentHealth = Platform::Mathf::Clamp(_currentHealth - damage, 0.0f, kMaxHealth);
    OnTookDamage(damage);
    if (_currentHealth <= 0)
        Die();
}

void EnemyVehicleBase::OnDied() {
    KillableBase::OnDied();
    // The target is this component, not its transform, so the Kill on the transform in
    // MovingEnemyController::OnDied does not pick out this call.
    Platform::Tween::DelayedCall(
        ModelHideDelay, [this] { SetModelActive(false); }, true)
        .SetTarget(*this);
    if (auto* collider = GetComponent<Platform::Collider>())
        collider->SetEnabled(false);
    if (_explosionParticle)
        PlayExplosionParticle();
    ScatterParts();
}

void EnemyVehicleBase::PlayExplosionParticle() {
    if (_explosionParticle)
        _explosionParticle->Play();
}

void EnemyVehicleBase::ScatterParts() {
    // Comes before the parent check, so the intact model is hidden even for an enemy without
    // pieces.
    if (_intactModel)
        _intactModel->SetActive(false);
    if (!_brokenPieceParent)
        return;
    // Loosening a piece touches only that piece, so the child list stays as it is.
    for (Platform::Transform* piece : _brokenPieceParent->Children()) {
        // The intact model may sit among the pieces; it was hidden above and must not be loosened
        // or reported as lacking a body.
        if (_intactModel && &piece->GetGameObject() == _intactModel.Get())
            continue;
        LoosenPiece(*piece);
    }
}

void EnemyVehicleBase::LoosenPiece(Platform::Transform& piece) {
    auto* body = piece.GetGameObject().GetComponent<Platform::Rigidbody>();
    auto* collider = piece.GetGameObject().GetComponent<Platform::Collider>();
    // Both parts are checked before either is changed, so a piece is loosened completely or not at
    // all.
    if (!body || !collider) {
        Platform::Debug::LogError("EnemyVehicleBase: broken piece " + piece.name() + " of " +
                                  name() + " needs a Rigidbody and a Collider");
        return;
    }
    // A kinematic body does not react to forces, so this has to come before the impulse.
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    collider->SetIsTrigger(false);
    // Normalized gives zero within 1e-5 of the parent: such a piece only falls.
    const Platform::Vector3 direction =
        Platform::Mathf::Normalized(piece.Position() - _brokenPieceParent->Position());
    // The integer range leaves out its upper bound, hence the + 1. A piece straight along +x from
    // the parent with a draw of 7 gets the impulse (7, 0, 0).
    const auto force =
        static_cast<float>(Platform::Rand::Range(MinScatterForce, MaxScatterForce + 1));
    ApplyForceToObject(*body, direction * force);
}

void EnemyVehicleBase::ApplyForceToObject(Platform::Rigidbody& body,
                                          const Platform::Vector3& direction) {
    body.AddForce(direction, Platform::ForceMode::Impulse);
}

void EnemyVehicleBase::SetModelActive(bool isActive) {
    if (_model)
        _model->SetActive(isActive);
}

void EnemyVehicleBase::Reflect(Platform::FieldVisitor& visitor) {
    KillableBase::Reflect(visitor);
    Platform::Field(visitor, "_baseHealth", _baseHealth);
    Platform::Field(visitor, "_model", _model);
    Platform::Field(visitor, "_brokenPieceParent", _brokenPieceParent);
    Platform::Field(visitor, "_intactModel", _intactModel);
    Platform::Field(visitor, "_explosionParticle", _explosionParticle);
}

}  // namespace Brisa::Runner
