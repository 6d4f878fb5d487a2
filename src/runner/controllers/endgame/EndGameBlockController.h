#pragma once
// EndGameBlockController: the wall of numbered blocks at the end of a runner track. It
// builds one EndGameBlockBehaviour per block, routes the player's bullets to the block
// they hit and stops the blocks' coin spins when the level ends.
//
// Created (Awake):
//   1. the health lists are built (EnvironmentHealthLists::BuildEnvironmentLists);
//   2. the health per block := GetCurrentList(EndGameReachedCount of the player data; 0
//      while the player data is not loaded), so a count beyond the lists takes the last;
//   3. block i gets the health i of that list, label i, model i and coin model i, and is
//      registered under its block object's world position: rows of three blocks of equal
//      health, row r taking the r-th value of the chosen list;
//   4. it listens to PlayerDamagingProjectile::CollidedWithBlock and
//      LevelBehaviour::Completed until it is disabled (it does not listen again when
//      re-enabled: a zone lives and dies with its level).
// The blocks must stand where they will be hit when the zone is created, and must not
// move: a bullet names its block by the exact world position of the block's collider.
//
// ParticleBulletController_OnBulletHitBlock(position, power): GetEndGameBlock(position)
// takes the damage. LevelBehaviour_OnCompleted (won or lost): StopCoinAnimations.
//
// Configuration errors, each one error line naming this object, and the zone goes on:
//   - a health list shorter than the rows of blocks: the rows without a value take the
//     list's last value; an empty list leaves every block at health 1;
//   - fewer labels, models or coin models than blocks: those blocks go without them;
//   - a missing block object (skipped), two blocks at one position (the later one is not
//     registered: bullets reach the first), a missing damage-number template (no numbers);
//   - a hit at a position where no block stands: ignored.
//
// Editor fields: "_endGameBlocks" (block objects, each carrying its collider tagged
// "EndGameBlock"), "_healthTexts" (WorldLabels, one per block, same order), "_models"
// (the scalable model transform of each block), "coinModels" (the coin model on each
// block), "_takeHitVFX" (damage-number template), "_environmentHealthLists".

#include <map>
#include <memory>
#include <vector>

#include "framework/utils/Event.h"
#include "framework/utils/Subscription.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/WorldLabel.h"
#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/endgame/EndGameBlockBehaviour.h"
#include "runner/controllers/endgame/EnvironmentHealthLists.h"

namespace Brisa::Runner {

class EndGameBlockController : public Platform::Behaviour {
public:
    // Null, with an error line, when no block stands registered at exactly that position.
    EndGameBlockBehaviour* GetEndGameBlock(const Platform::Vector3& blockPosition) const;
    void StopCoinAnimations();

    const std::vector<int>& GetCurrentLevelHealthList() const { return _currentLevelHealthList; }
    // The blocks in the order of `_endGameBlocks` (missing objects left out).
    std::vector<EndGameBlockBehaviour*> GetBlocks() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void Listen();
    // Exact, component by component: a position names one block.
    struct PositionOrder {
        bool operator()(const Platform::Vector3& a, const Platform::Vector3& b) const;
    };

    void SetUpBlocks();
    int ReachedEndCount() const;
    int HealthOfBlock(std::size_t index) const;
    void ReportMissingParts() const;
    void RegisterBlock(std::unique_ptr<EndGameBlockBehaviour> block);
    template <typename T>
    T* PartOf(const std::vector<Platform::Ref<T>>& parts, std::size_t index) const;

    void ParticleBulletController_OnBulletHitBlock(const Platform::Vector3& blockPosition,
                                                   float incomingPower);
    void LevelBehaviour_OnCompleted(bool isSuccess);

    std::vector<Platform::Ref<Platform::GameObject>> _endGameBlocks;
    std::vector<Platform::Ref<Platform::WorldLabel>> _healthTexts;
    std::vector<Platform::Ref<Platform::Transform>> _models;
    std::vector<Platform::Ref<Platform::Transform>> coinModels;
    Platform::Ref<Platform::GameObject> _takeHitVFX;
    EnvironmentHealthLists _environmentHealthLists;

    std::vector<int> _currentLevelHealthList;
    std::vector<std::unique_ptr<EndGameBlockBehaviour>> _blocks;
    std::map<Platform::Vector3, EndGameBlockBehaviour*, PositionOrder> _blockPositionsDict;

    TillerUtils::Subscription _bulletHit;
    TillerUtils::Subscription _completed;
};

inline const Platform::ComponentType<EndGameBlockController> kEndGameBlockControllerComponentType{
    "EndGameBlockController"};

}  // namespace Brisa::Runner
