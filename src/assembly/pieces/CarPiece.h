#pragma once
// CarPiece: a scrap car piece on a runner track. The player's bullets wear it down stage by
// stage; every hit knocks a pooled "Junk" part off it and pays experience to the car. Left
// alone it heals. When the car touches it or drives past it, it is finished: its junk is
// gathered into a lump that jumps onto the conveyor belt beside the track.
//
// Stages. `_pieceParents` lists one transform per stage, outermost first; in the template
// they are siblings under the piece (see CarPieceAnimator), and on the first frame stage
// i + 1 becomes a child of stage i, so an inner stage shows once the one around it has
// burst. Each stage has its health from `_pieceStats` at its grade: the first stage at
// `_pieceGrade`, each next one a grade higher. At each stage (creation included) the
// healing speed grows by `_healingVelocityIncreasePerLevel` × the grade and the health is
// full again.
//
// Every frame while the piece is in play (not broken, not finished):
//   1. heal toward full health at the healing speed (health per second), times
//      `_fasterHealingVelocityMultiplier` once more than
//      `_timeIntervalBetweenTwoHitsBeforeAccelerateHealing` seconds passed since the last hit;
//   2. drift the current stage's sub-parts by `_breakingPointFactor` × the share of health
//      lost; the intact look shows only at full health;
//   3. the damage bar shows the share of health lost: `_fillerImage`'s fill amount and, for
//      a bar in the 3D scene, `_fillerPivot`'s local x scale (UI images are drawn only on
//      the screen canvas);
//   4. the time since the last hit grows, once the piece has been hit.
//
// TakeDamage(d), while CanTakeDamage() (the damageable switch, and the piece neither broken
// nor finished: a broken piece no longer takes hits, so it cannot be farmed for junk and
// experience), in this order: the hit time resets; a damage number shows d at
// `_damageTextSpawnPos`, following it; one junk part drops; the health drops by d; the
// stage's scale is punched (0.15 on every axis, 0.2 s) from `_baseScale`; at health ≤ 0
// the stage breaks; the experience controller gains max(`_xpMultiplier` × d, 0), the full
// damage even when it is more than the health that was left, and ExperienceRewarded is
// raised with that amount; last the damageable base's feedback and TookDamage(d).
// Breaking a stage: it explodes (CarPieceAnimator), four more junk parts drop and the
// next stage takes over; after the last stage the piece is broken (`_canvasObject`
// hidden), and once the last sub-part has shrunk away the piece switches itself off,
// which finishes it.
//
// Junk: each part comes from the pool's "Junk" stock, under the junk parent (it leaves the
// pool's circulation and lives and dies with the lump), pushed by an impulse of
// 3 × (forward + up + right × r), r uniform in [−1, 1.1), tinted with the current stage's
// entry of `_levelMaterials`. The junk parent is made on the first frame: an object
// "JunkPieceParent" tagged "JunkParent" at the piece's position, beside the piece (under
// the piece's parent, so it goes with the level and outlives the piece's own
// deactivation), with a trigger box of `_junkParentColliderSize`. The box reaches
// further along the track than the lump itself so that the shredder at the belt's end
// swallows the lump before the belt would switch it off 2 units short of it.
//
// DestroyPiece() finishes the piece once (later calls do nothing): when a collider tagged
// "Player" enters its trigger volume, when the activation controller sees the car pass it,
// or when the piece is switched off while its junk parent exists. The junk parts stop
// falling and gather within 0.5 of the lump's centre (0.2 s), the conveyor belt takes the
// lump (a piece that was never hit has no junk, and its empty lump stays where it is), the
// piece shrinks to 0.1 in 0.2 s and switches off, and PieceDisabled is raised. Destroying
// the piece destroys its junk parent.
//
// Sound: "_breakSound" plays when a stage bursts (an empty path is silent).
//
// Editor fields: "_pieceStats" (CarPieceSO), "_xpMultiplier" (1.2), "_pieceGrade",
// "_pieceParents", "_levelMaterials", "_fillerImage", "_fillerPivot", "_canvasObject",
// "_takeHitVFX", "_damageTextSpawnPos", "_startinghealVelocity",
// "_healingVelocityIncreasePerLevel", "_fasterHealingVelocityMultiplier",
// "_timeIntervalBetweenTwoHitsBeforeAccelerateHealing" (1), "_durationOfPieces",
// "_explosionForceAmount", "_returnPiecesSpeed" (kept for content; the drift moves at one
// unit per second), "_breakingPointFactor", "_junkParentColliderSize" (1.5, 1.5, 6),
// "_breakSound", plus the damageable base's.

#include <vector>

#include "assembly/pieces/CarPieceAnimator.h"
#include "assembly/pieces/CarPieceSO.h"
#include "framework/utils/Event.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Graphic.h"
#include "runner/model/DamageableBase.h"

namespace Brisa::Game {

class CarPiece : public Runner::DamageableBase {
public:
    static constexpr const char* JunkPoolTag = "Junk";
    static constexpr const char* JunkParentTag = "JunkParent";
    static constexpr const char* JunkParentName = "JunkPieceParent";
    static constexpr int JunkPartsPerHit = 1;
    static constexpr int JunkPartsPerBreak = 4;
    static constexpr float JunkImpulse = 3.0f;
    static constexpr float HitPunch = 0.15f;
    static constexpr float HitPunchDuration = 0.2f;
    static constexpr float ClumpDuration = 0.2f;
    static constexpr float FinishScale = 0.1f;
    static constexpr float FinishDuration = 0.2f;

    // The experience each accepted hit paid (also 0), for whoever tallies it.
    static inline TillerUtils::Event<float> ExperienceRewarded;

    TillerUtils::Event<> PieceDisabled;

    void TakeDamage(float damage) override;
    bool CanTakeDamage() override;
    void DestroyPiece();
    bool IsDead() const { return _hasBroken; }
    bool IsActive() const { return _isActive; }

    float GetCurrentHealth() const { return _currentHealth; }
    float GetMaxHealth() const { return _maxHealth; }
    int GetPieceGrade() const { return _pieceGrade; }
    int GetCurrentPieceIndex() const { return _currentPieceIndex; }
    int StageCount() const { return static_cast<int>(_pieceParents.size()); }
    float GetHealingVelocity() const { return _startinghealVelocity; }
    Platform::GameObject* GetJunkParent() const { return _junkParent.Get(); }
    const std::vector<Platform::Ref<Platform::GameObject>>& GetBrokenJunkParts() const {
        return _brokenJunkParts;
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Platform::Collider& other) override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void UpdateStageStats();
    void Heal(float deltaTime);
    void ShowDamage(float deltaTime);
    void CreateJunkParent();
    void DropJunkParts(int count);
    void PlayHitAnimation();
    void BreakCurrentStage();
    void OnSubPartGone();
    void RewardExperience(float damage);
    void ClumpJunk();
    CarPieceAnimator* CurrentAnimator();

    Platform::Ref<CarPieceSO> _pieceStats;
    float _xpMultiplier = 1.2f;
    int _pieceGrade = 0;
    std::vector<Platform::Ref<Platform::Transform>> _pieceParents;
    std::vector<Platform::Ref<Platform::Material>> _levelMaterials;
    Platform::Ref<Platform::Image> _fillerImage;
    Platform::Ref<Platform::Transform> _fillerPivot;
    Platform::Ref<Platform::GameObject> _canvasObject;
    Platform::Ref<Platform::GameObject> _takeHitVFX;
    Platform::Ref<Platform::Transform> _damageTextSpawnPos;
    float _maxHealth = 0;
    float _startinghealVelocity = 0;
    float _healingVelocityIncreasePerLevel = 0;
    float _fasterHealingVelocityMultiplier = 1;
    float _timeIntervalBetweenTwoHitsBeforeAccelerateHealing = 1;
    float _durationOfPieces = 1;
    float _explosionForceAmount = 0;
    float _returnPiecesSpeed = 1;
    float _breakingPointFactor = 0;
    Platform::Vector3 _junkParentColliderSize{1.5f, 1.5f, 6.0f};
    std::string _breakSound;
    bool _hasBroken = false;
    bool _isActive = true;
    float _currentHealth = 0;
    std::vector<CarPieceAnimator> _carPieces;
    int _currentPieceIndex = 0;
    Platform::Vector3 _baseScale{1, 1, 1};
    float _timePassedLasthit = 0;
    bool _hasHit = false;
    Platform::Ref<Platform::GameObject> _junkParent;
    std::vector<Platform::Ref<Platform::GameObject>> _brokenJunkParts;
};

inline const Platform::ComponentType<CarPiece> kCarPieceComponentType{"CarPiece"};

}  // namespace Brisa::Game
