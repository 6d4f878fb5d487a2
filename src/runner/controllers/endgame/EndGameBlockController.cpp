/*
 * Builds the block wall once at Awake and then passes events on to it. Set-up picks a health list
 * by the player's progress, checks the editor lists and wraps each present block object in a
 * behaviour. `_blocks` owns those behaviours in editor order, while `_blockPositionsDict` holds
 * plain pointers to them for finding a hit block by position. A bullet hit goes through the map;
 * the level's end goes through `_blocks`, so it also reaches blocks that the map left out.
 */
#include "runner/controllers/endgame/EndGameBlockController.h"

#include <string>
#include <tuple>
#include <utility>

#include "flow/level/LevelBehaviour.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/math/TextFormat.h"
#include "runner/controllers/projectiles/DamagingProjectiles.h"
#include "stats/GameStatKeys.h"
#include "stats/PlayerData.h"
#include "stats/PlayerStats.h"

namespace Brisa::Runner {

namespace {

constexpr int kHealthWithoutList = 1;

std::string Describe(const Platform::Vector3& p) {
    using Platform::TextFormat::General;
    return "(" + General(p.x) + ", " + General(p.y) + ", " + General(p.z) + ")";
}

}  // namespace

// Compares x, then y, then z, with no tolerance: (1, 0, 5) comes before (1, 0, 6.5) because x and
// y tie. A position that differs by the smallest fraction is another key.
bool EndGameBlockController::PositionOrder::operator()(const Platform::Vector3& a,
                                                       const Platform::Vector3& b) const {
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}

// ---- set-up

void EndGameBlockController::Awake() {
    // Set-up comes before listening, so a hit cannot arrive while the map is still empty.
    SetUpBlocks();
    Listen();
}

void EndGameBlockController::OnEnable() {
    Listen();
}

// Called from both Awake and OnEnable. Each call assigns to the same two members, so only the
// latest handle for each event is kept, and OnDisable resets both.
void EndGameBlockController::Listen() {
    _bulletHit = TillerUtils::Subscription::To(PlayerDamagingProjectile::CollidedWithBlock,
                                               [this](Platform::Vector3 position, float power) {
                                                   ParticleBulletController_OnBulletHitBlock(
                                                       position, power);
                                               });
    _completed = TillerUtils::Subscription::To(
        Game::LevelBehaviour::Completed, [this](bool won) { LevelBehaviour_OnCompleted(won); });
}

void EndGameBlockController::OnDisable() {
    _bulletHit.Reset();
    _completed.Reset();
}

void EndGameBlockController::SetUpBlocks() {
    _environmentHealthLists.BuildEnvironmentLists();
    const int reached = ReachedEndCount();
    _currentLevelHealthList = _environmentHealthLists.GetCurrentList(reached);
    const std::size_t blockCount = _endGameBlocks.size();
    if (_currentLevelHealthList.empty()) {
        Platform::Debug::LogError("EndGameBlockController: " + name() +
                                  " has no block healths for end-reached count " +
                                  std::to_string(reached) + "; every block gets health 1");
    } else if (_currentLevelHealthList.size() < blockCount) {
        // The list already holds one entry per block, so it is divided by three to report rows;
        // the row count is rounded up. Two values and 8 blocks give 6 / 3 = 2 healths against (8 +
        // 2) / 3 = 3 rows.
        const std::size_t per = EnvironmentHealthLists::BlocksPerRow;
        Platform::Debug::LogError(
            "EndGameBlockController: " + name() + " has " +
            std::to_string(_currentLevelHealthList.size() / per) +
            " block healths for end-reached count " + std::to_string(reached) + " but " +
            std::to_string((blockCount + per - 1) / per) + " rows of blocks (" +
            std::to_string(blockCount) + " blocks); the last rows take the last health");
    }
    ReportMissingParts();
    // A skipped block still uses up its index, so later blocks keep their own health, label and
    // models.
    for (std::size_t i = 0; i < blockCount; ++i) {
        if (!_endGameBlocks[i])
            continue;
        RegisterBlock(std::make_unique<EndGameBlockBehaviour>(
            _endGameBlocks[i].Get(), HealthOfBlock(i), PartOf(_healthTexts, i), _takeHitVFX.Get(),
            PartOf(_models, i), PartOf(coinModels, i)));
    }
}

int EndGameBlockController::ReachedEndCount() const {
    // Without the stat the player data is not asked, and 0 selects the first list.
    if (!MorStats::PlayerStats::HasStat(Game::StatKeys::EndGameReachedCount))
        return 0;
    return Game::PlayerData::Instance().EndGameReachedCount();
}

int EndGameBlockController::HealthOfBlock(std::size_t index) const {
    // The empty case must be settled first, since `back()` on an empty vector is undefined. With 6
    // entries, indexes 6 and 7 take entry 5.
    if (_currentLevelHealthList.empty())
        return kHealthWithoutList;
    return index < _currentLevelHealthList.size() ? _currentLevelHealthList[index]
                                                  : _currentLevelHealthList.back();
}

void EndGameBlockController::ReportMissingParts() const {
    const std::size_t blocks = _endGameBlocks.size();
    // Only a shortage is reported; surplus entries are not used, because set-up counts by
    // `_endGameBlocks`.
    auto check = [&](std::size_t count, const char* what) {
        if (count < blocks)
            Platform::Debug::LogError("EndGameBlockController: " + name() + " has " +
                                      std::to_string(blocks) + " blocks but " +
                                      std::to_string(count) + " " + what);
    };
    check(_healthTexts.size(), "health labels");
    check(_models.size(), "models");
    check(coinModels.size(), "coin models");
    for (std::size_t i = 0; i < blocks; ++i) {
        if (!_endGameBlocks[i])
            Platform::Debug::LogError("EndGameBlockController: " + name() + " block " +
                                      std::to_string(i) + " is missing");
    }
    if (!_takeHitVFX && blocks > 0)
        Platform::Debug::LogError("EndGameBlockController: " + name() +
                                  " has no damage-number template (_takeHitVFX)");
}

void EndGameBlockController::RegisterBlock(std::unique_ptr<EndGameBlockBehaviour> block) {
    const Platform::Vector3 position = block->GetBlockObject()->GetTransform().Position();
    // `emplace` does not overwrite: on a clash `at` is the earlier entry, which gives the message
    // its first name. The stored pointer stays valid after the move below, as moving a unique_ptr
    // does not move the block.
    const auto [at, added] = _blockPositionsDict.emplace(position, block.get());
    if (!added)
        Platform::Debug::LogError("EndGameBlockController: " + name() + " has two blocks at " +
                                  Describe(position) + " (" + at->second->GetBlockObject()->name() +
                                  " and " + block->GetBlockObject()->name() + ")");
    _blocks.push_back(std::move(block));
}

template <typename T>
T* EndGameBlockController::PartOf(const std::vector<Platform::Ref<T>>& parts,
                                  std::size_t index) const {
    // A list that is too short yields null, which EndGameBlockBehaviour accepts for its optional
    // parts.
    return index < parts.size() ? parts[index].Get() : nullptr;
}

// ---- play

EndGameBlockBehaviour* EndGameBlockController::GetEndGameBlock(
    const Platform::Vector3& blockPosition) const {
    auto found = _blockPositionsDict.find(blockPosition);
    if (found != _blockPositionsDict.end())
        return found->second;
    Platform::Debug::LogError("EndGameBlockController: " + name() + " has no block at " +
                              Describe(blockPosition));
    return nullptr;
}

void EndGameBlockController::ParticleBulletController_OnBulletHitBlock(
    const Platform::Vector3& blockPosition, float incomingPower) {
    if (EndGameBlockBehaviour* block = GetEndGameBlock(blockPosition))
        block->TakeDamage(incomingPower);
}

void EndGameBlockController::LevelBehaviour_OnCompleted(bool) {
    StopCoinAnimations();
}

// Runs through destroyed blocks too, since Die does not stop their spin.
void EndGameBlockController::StopCoinAnimations() {
    for (const auto& block : _blocks)
        block->StopCoinAnimation();
}

// The pointers are borrowed: the controller keeps ownership, so they must not be deleted or used
// beyond its life.
std::vector<EndGameBlockBehaviour*> EndGameBlockController::GetBlocks() const {
    std::vector<EndGameBlockBehaviour*> blocks;
    for (const auto& block : _blocks)
        blocks.push_back(block.get());
    return blocks;
}

void EndGameBlockController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_endGameBlocks", _endGameBlocks);
    Platform::Field(visitor, "_healthTexts", _healthTexts);
    Platform::Field(visitor, "_models", _models);
    Platform::Field(visitor, "coinModels", coinModels);
    Platform::Field(visitor, "_takeHitVFX", _takeHitVFX);
    Platform::Field(visitor, "_environmentHealthLists", _environmentHealthLists);
}

}  // namespace Brisa::Runner
