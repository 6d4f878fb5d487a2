/*
 * Runs a layered piece from full health to its removal. Awake sets the first stage's health, Start
 * builds the animators and nests the stages, and Update heals and then displays the result.
 * TakeDamage lowers the health and may break a stage, which advances the index shared by the
 * stage, animator and material lists. Two flags end the life: _hasBroken once the last stage
 * bursts, and _isActive cleared by DestroyPiece. A broken piece still reaches DestroyPiece, by way
 * of its own deactivation and OnDisable.
 */
#include "assembly/pieces/CarPiece.h"

#include <algorithm>

#include "assembly/AssemblySound.h"
#include "assembly/pieces/ConveyorBeltController.h"
#include "flow/pool/ObjectPool.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"
#include "progression/LevelExperienceController.h"
#include "runner/views/DamageNumberSpawner.h"

namespace Brisa::Game {

namespace {

// The range is not symmetric: its mean is 0.05, so junk leans very slightly to the right.
constexpr float kJunkSpreadMin = -1.0f;
constexpr float kJunkSpreadMax = 1.1f;
constexpr float kClumpHalfSize = 0.5f;

}  // namespace

void CarPiece::Awake() {
    UpdateStageStats();
}

// Must run exactly once per stage, because the healing speed accumulates: from 5 with an increase
// of 2, grade 1 gives 7 and grade 2 then gives 11. Without _pieceStats, _maxHealth keeps the value
// it had.
void CarPiece::UpdateStageStats() {
    _startinghealVelocity += _healingVelocityIncreasePerLevel * static_cast<float>(_pieceGrade);
    if (_pieceStats)
        _maxHealth = _pieceStats->GetMaxHealth(_pieceGrade);
    else
        Platform::Debug::LogError("CarPiece: " + name() + " has no _pieceStats");
    // ShowDamage divides by _maxHealth, so it may never be zero.
    if (_maxHealth <= 0)
        _maxHealth = 1;
    _currentHealth = _maxHealth;
}

void CarPiece::Start() {
    _carPieces.clear();
    for (const auto& stage : _pieceParents) {
        if (stage)
            _carPieces.emplace_back(*stage);
    }
    // Nested only now, so that each animator above took only its own stage's sub-parts.
    for (std::size_t i = 1; i < _pieceParents.size(); ++i) {
        if (_pieceParents[i] && _pieceParents[i - 1])
            _pieceParents[i]->SetParent(_pieceParents[i - 1].Get());
    }
    if (Platform::Transform* stage = _pieceParents.empty() ? nullptr : _pieceParents[0].Get())
        _baseScale = stage->LocalScale();
    else
        Platform::Debug::LogError("CarPiece: " + name() + " has no _pieceParents");
    CreateJunkParent();
}

// Does nothing while a junk parent exists. DropJunkParts calls it as well, so a hit that lands
// before Start still has somewhere to put its junk.
void CarPiece::CreateJunkParent() {
    if (_junkParent)
        return;
    Platform::GameObject& junkParent =
        Platform::GameObject::Create(JunkParentName, GetTransform().Parent());
    junkParent.SetTag(JunkParentTag);
    junkParent.GetTransform().SetPosition(GetTransform().Position());
    auto& box = junkParent.AddComponent<Platform::BoxCollider>();
    // A trigger reports overlaps without pushing at the junk bodies inside it.
    box.SetIsTrigger(true);
    box.SetSize(_junkParentColliderSize);
    _junkParent = &junkParent;
}

// Null before Start has filled the list and for a piece without stages; callers have to test it.
CarPieceAnimator* CarPiece::CurrentAnimator() {
    if (_currentPieceIndex < 0 || _currentPieceIndex >= static_cast<int>(_carPieces.size()))
        return nullptr;
    return &_carPieces[static_cast<std::size_t>(_currentPieceIndex)];
}

void CarPiece::Update() {
    if (!_isActive || _hasBroken)
        return;
    const float deltaTime = Platform::Time::DeltaTime();
    // Healing comes first so that the drift and the bar show this frame's health.
    Heal(deltaTime);
    ShowDamage(deltaTime);
    if (_hasHit)
        _timePassedLasthit += deltaTime;
}

// At speed 10, multiplier 3 and a frame of 0.02 s, the step is 0.2, and 0.6 once the interval has
// passed. MoveTowards stops exactly on _maxHealth, which the equality test in ShowDamage relies
// on.
void CarPiece::Heal(float deltaTime) {
    float step = _startinghealVelocity * deltaTime;
    if (_timePassedLasthit > _timeIntervalBetweenTwoHitsBeforeAccelerateHealing)
        step *= _fasterHealingVelocityMultiplier;
    _currentHealth = Platform::Mathf::MoveTowards(_currentHealth, _maxHealth, step);
}

void CarPiece::ShowDamage(float deltaTime) {
    // 75 health left of 100 gives 0.25: 0 is intact and 1 is about to break.
    const float damageShare = (_maxHealth - _currentHealth) / _maxHealth;
    if (CarPieceAnimator* stage = CurrentAnimator()) {
        stage->Drift(damageShare, _breakingPointFactor, deltaTime);
        stage->SetIntactMeshVisible(_currentHealth == _maxHealth);
    }
    if (_fillerImage)
        _fillerImage->SetFillAmount(damageShare);
    if (_fillerPivot) {
        Platform::Vector3 scale = _fillerPivot->LocalScale();
        scale.x = damageShare;
        _fillerPivot->SetLocalScale(scale);
    }
}

bool CarPiece::CanTakeDamage() {
    return _canTakeDamage && _isActive && !_hasBroken;
}

void CarPiece::TakeDamage(float damage) {
    if (!CanTakeDamage())
        return;
    _hasHit = true;
    _timePassedLasthit = 0;
    if (_takeHitVFX) {
        Platform::Transform& at = _damageTextSpawnPos ? *_damageTextSpawnPos : GetTransform();
        Runner::DamageNumberSpawner::Instance()->Spawn(*_takeHitVFX, at.Position(), damage, &at);
    }
    DropJunkParts(JunkPartsPerHit);
    _currentHealth -= damage;
    // Has to precede the break, which moves the index on: the stage that was hit is the one
    // punched.
    PlayHitAnimation();
    // Surplus damage is not carried over: 30 damage at 10 health leaves -20, and the next stage
    // then starts at its own full health.
    if (_currentHealth <= 0)
        BreakCurrentStage();
    RewardExperience(damage);
    OnTookDamage(damage);
}

// The colour follows the index at the time of the call. A missing pool costs only the junk; the
// hit still counts. If the stock runs out after two of four parts, those two remain and the loop
// ends.
void CarPiece::DropJunkParts(int count) {
    CreateJunkParent();
    ObjectPool* pool = ObjectPool::Instance();
    if (!pool || !_junkParent)
        return;
    Platform::Material* material = nullptr;
    if (_currentPieceIndex >= 0 && _currentPieceIndex < static_cast<int>(_levelMaterials.size()))
        material = _levelMaterials[static_cast<std::size_t>(_currentPieceIndex)].Get();
    const Platform::Transform& self = GetTransform();
    for (int i = 0; i < count; ++i) {
        Platform::GameObject* junk = pool->SpawnFromPool(JunkPoolTag, _junkParent->GetTransform());
        if (!junk)
            return;
        _brokenJunkParts.emplace_back(junk);
        if (auto* body = junk->GetComponent<Platform::Rigidbody>()) {
            const float r = Platform::Rand::Range(kJunkSpreadMin, kJunkSpreadMax);
            // A pooled part may still carry motion from earlier use, which would add to the
            // impulse.
            body->SetVelocity(Platform::Vector3(0));
            body->AddForce(JunkImpulse * (self.Forward() + Platform::Mathf::Up() +
                                          Platform::Mathf::Right() * r),
                           Platform::ForceMode::Impulse);
        }
        if (auto* mesh = junk->GetComponentInChildren<Platform::MeshRenderer>(true);
            mesh && material)
            mesh->SetSharedMaterial(material);
    }
}

// The index needs no lower bound here, since it starts at 0 and is only raised or clamped to at
// least 0.
void CarPiece::PlayHitAnimation() {
    Platform::Transform* stage =
        _currentPieceIndex < static_cast<int>(_pieceParents.size())
            ? _pieceParents[static_cast<std::size_t>(_currentPieceIndex)].Get()
            : nullptr;
    if (!stage)
        return;
    // A hit within 0.2 s of the last one interrupts a punch halfway. Without the reset to
    // _baseScale, the new punch would start from that distorted scale and the error would build
    // up.
    Platform::Tween::Kill(*stage);
    stage->SetLocalScale(_baseScale);
    Platform::Tween::PunchScale(*stage, Platform::Vector3(HitPunch), HitPunchDuration, 10.0f, 1.0f);
}

void CarPiece::BreakCurrentStage() {
    if (CarPieceAnimator* stage = CurrentAnimator())
        stage->Explode(_explosionForceAmount, _durationOfPieces, [this] { OnSubPartGone(); });
    PlayAssemblySound(_breakSound);
    // Called before the index moves, so the extra parts wear the burst stage's material. A
    // breaking hit thus drops up to five parts, one from TakeDamage and four here.
    DropJunkParts(JunkPartsPerBreak);
    ++_currentPieceIndex;
    if (_currentPieceIndex >= StageCount()) {
        // With three stages the third break raises the index to 3; it goes back to 2 so that later
        // lookups stay inside the lists.
        _currentPieceIndex = std::max(StageCount() - 1, 0);
        _hasBroken = true;
        if (_canvasObject)
            _canvasObject->SetActive(false);
        return;
    }
    if (Platform::Transform* next =
            _pieceParents[static_cast<std::size_t>(_currentPieceIndex)].Get())
        _baseScale = next->LocalScale();
    // The grade must rise before the stats are read, or the next stage would get the health of the
    // one just broken.
    ++_pieceGrade;
    UpdateStageStats();
}

// Each stage's explosion gets this callback, so sub-parts of earlier stages also arrive here and
// are ignored until the piece is broken.
void CarPiece::OnSubPartGone() {
    if (!_hasBroken)
        return;
    if (_canvasObject)
        _canvasObject->SetActive(false);
    GetGameObject().SetActive(false);
}

// A hit of 10 at multiplier 1.2 pays 12. The event is raised even when no experience controller
// exists.
void CarPiece::RewardExperience(float damage) {
    const float reward = std::max(_xpMultiplier * damage, 0.0f);
    if (LevelExperienceController* experience = LevelExperienceController::Instance())
        experience->ChangeExperience(reward);
    ExperienceRewarded.Invoke(reward);
}

void CarPiece::OnTriggerEnter(Platform::Collider& other) {
    if (other.CompareTag("Player"))
        DestroyPiece();
}

void CarPiece::DestroyPiece() {
    if (!_isActive)
        return;
    // Cleared before anything else because the shrink below ends in SetActive(false), whose
    // OnDisable calls this method again; that second call must return at once.
    _isActive = false;
    // The parts move in the junk parent's local space, so they keep gathering while the belt
    // carries the parent away.
    ClumpJunk();
    if (_junkParent && !_brokenJunkParts.empty()) {
        if (ConveyorBeltController* belt = ConveyorBeltController::Instance())
            belt->MoveItemToBelt(*_junkParent);
    }
    Platform::Transform& self = GetTransform();
    Platform::Tween::Kill(self);
    Platform::Tween::Scale(self, FinishScale, FinishDuration).OnComplete([this] {
        GetGameObject().SetActive(false);
    });
    // Raised at once, without waiting for the 0.2 s shrink to end.
    PieceDisabled.Invoke();
}

void CarPiece::ClumpJunk() {
    for (const auto& junk : _brokenJunkParts) {
        if (!junk)
            continue;
        if (auto* body = junk->GetComponent<Platform::Rigidbody>()) {
            // Physics has to let go of the part, or gravity and collisions would work against the
            // tweens that place it.
            body->SetUseGravity(false);
            body->SetIsKinematic(true);
        }
        Platform::Transform& part = junk->GetTransform();
        const Platform::Vector3 spot{Platform::Rand::Range(-kClumpHalfSize, kClumpHalfSize), 0.0f,
                                     Platform::Rand::Range(-kClumpHalfSize, kClumpHalfSize)};
        Platform::Tween::Kill(part);
        Platform::Tween::LocalMove(part, spot, ClumpDuration);
        Platform::Tween::LocalRotate(part, Platform::Vector3(0), ClumpDuration);
    }
}

void CarPiece::OnDisable() {
    // A piece switched off before it has a junk parent is not finished, and can be switched on
    // again later.
    if (_junkParent)
        DestroyPiece();
}

void CarPiece::OnDestroy() {
    // The lump can be gone before the piece is, in which case nothing is left to destroy.
    Platform::GameObject* junkParent = _junkParent.Get();
    if (!junkParent)
        return;
    // A junk parent inside a hierarchy that is being destroyed (the level) goes with it;
    // asking again for it from here would hand the scene an object it frees this round.
    for (const Platform::Transform* at = &junkParent->GetTransform(); at; at = at->Parent()) {
        if (at->GetGameObject().IsDestroyRequested())
            return;
    }
    Platform::Destroy(*junkParent);
}

// Covers the base's fields and the editor's settings; progress such as the current health and
// stage index is left out. _maxHealth is listed, but stage stats overwrite it whenever _pieceStats
// is set.
void CarPiece::Reflect(Platform::FieldVisitor& visitor) {
    DamageableBase::Reflect(visitor);
    Platform::Field(visitor, "_pieceStats", _pieceStats);
    Platform::Field(visitor, "_xpMultiplier", _xpMultiplier);
    Platform::Field(visitor, "_pieceGrade", _pieceGrade);
    Platform::Field(visitor, "_pieceParents", _pieceParents);
    Platform::Field(visitor, "_levelMaterials", _levelMaterials);
    Platform::Field(visitor, "_fillerImage", _fillerImage);
    Platform::Field(visitor, "_fillerPivot", _fillerPivot);
    Platform::Field(visitor, "_canvasObject", _canvasObject);
    Platform::Field(visitor, "_takeHitVFX", _takeHitVFX);
    Platform::Field(visitor, "_damageTextSpawnPos", _damageTextSpawnPos);
    Platform::Field(visitor, "_maxHealth", _maxHealth);
    Platform::Field(visitor, "_startinghealVelocity", _startinghealVelocity);
    Platform::Field(visitor, "_healingVelocityIncreasePerLevel", _healingVelocityIncreasePerLevel);
    Platform::Field(visitor, "_fasterHealingVelocityMultiplier", _fasterHealingVelocityMultiplier);
    Platform::Field(visitor, "_timeIntervalBetweenTwoHitsBeforeAccelerateHealing",
                    _timeIntervalBetweenTwoHitsBeforeAccelerateHealing);
    Platform::Field(visitor, "_durationOfPieces", _durationOfPieces);
    Platform::Field(visitor, "_explosionForceAmount", _explosionForceAmount);
    Platform::Field(visitor, "_returnPiecesSpeed", _returnPiecesSpeed);
    Platform::Field(visitor, "_breakingPointFactor", _breakingPointFactor);
    Platform::Field(visitor, "_junkParentColliderSize", _junkParentColliderSize);
    Platform::Field(visitor, "_breakSound", _breakSound);
}

}  // namespace Brisa::Game
