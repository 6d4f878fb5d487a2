/*
 * Gives the game typed access to the player's persistent values. BuildStats() registers the stats
 * with their limits or starting values, and the accessors reach them through PlayerStats by key.
 * Currency and gem changes are computed in 64 bits, saturated to int and then stored by the plain
 * setters. The tutorial record works differently: it is parsed once into a cached object that
 * callers may change in place, and those changes reach the stat only through
 * SaveTutorialSaveData().
 */
#include "stats/PlayerData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "stats/GameStatKeys.h"
#include "stats/PlayerStats.h"
#include "stats/ScalarStats.h"
#include "stats/StatPreferences.h"

namespace Brisa::Game {
namespace {

using MorStats::BoolStat;
using MorStats::IntStat;
using MorStats::PlayerStats;
using MorStats::StatRegistry;
using MorStats::StringStat;

constexpr int kIntMax = std::numeric_limits<int>::max();

// A value used by the accessors below has to be registered here, with the kind that its accessor
// asks for. Integer stats take a lower bound and share the upper bound kIntMax; bool stats take
// their starting value.
StatRegistry BuildStats() {
    StatRegistry stats;
    auto addInt = [&](std::string_view key, int min) {
        stats.Emplace<IntStat>(std::string(key), min, kIntMax);
    };
    auto addBool = [&](std::string_view key, bool value) {
        stats.Emplace<BoolStat>(std::string(key), value);
    };
    addInt(StatKeys::CurrencyAmount, 0);
    addInt(StatKeys::GemAmount, 0);
    addBool(StatKeys::StarterGemProvided, false);
    addInt(StatKeys::PlayerLevel, 1);
    addBool(StatKeys::FirstLevelCompleted, true);
    addBool(StatKeys::IsStartCurrencyAdded, false);
    addBool(StatKeys::VibrationEnabled, true);
    addBool(StatKeys::SoundEnabled, true);
    // The one integer stat that may go below zero; the other lower bounds are 0 or 1.
    addInt(StatKeys::LeaderboardLeagueTypeIndex, -1);
    addInt(StatKeys::LeaderboardPosition, 1);
    addInt(StatKeys::LeaderboardScore, 0);
    // Empty text stands for "no record yet": LoadTutorialRecord() turns it into a default record
    // without a warning.
    stats.Emplace<StringStat>(std::string(StatKeys::TutorialSaveData), std::string());
    addInt(StatKeys::IncomeLevel, 1);
    addInt(StatKeys::AttackSpeedLevel, 1);
    addInt(StatKeys::WeaponLevel, 1);
    addInt(StatKeys::ExperienceLevel, 1);
    addInt(StatKeys::DragLevel, 1);
    addInt(StatKeys::EndGameReachedCount, 0);
    stats.Emplace<StringStat>(std::string(StatKeys::MergeTableSaveData), std::string());
    addBool(StatKeys::BatterySaverEnabled, false);
    addInt(StatKeys::LeaderboardPlacesToClimb, 0);
    return stats;
}

// |price| through a float, truncated: 16777217 gives 16777216. Kept in 64 bits because
// |INT_MIN| does not fit an int.
std::int64_t PriceAmount(int purchasePrice) {
    // The result can exceed an int: 2147483647 becomes 2147483648 as a float.
    return static_cast<std::int64_t>(std::fabs(static_cast<float>(purchasePrice)));
}

// Limits a 64-bit sum to the int range before narrowing: 2147483647 + 10 = 2147483657 comes back
// as 2147483647.
int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// The type argument must match the registered kind exactly, because a stat rejects a request for
// another type.
int GetInt(std::string_view key) {
    return PlayerStats::Get<int>(key);
}
// No range check is made here; the limits belong to the stat registered in BuildStats().
void SetInt(std::string_view key, int value) {
    PlayerStats::Set<int>(key, value);
}
bool GetBool(std::string_view key) {
    return PlayerStats::Get<bool>(key);
}
void SetBool(std::string_view key, bool value) {
    PlayerStats::Set<bool>(key, value);
}

// Gives a usable record even when the stored text cannot be parsed. Only std::invalid_argument is
// handled; other exceptions pass on to the caller.
Tutorial::TutorialSaveData LoadTutorialRecord(const std::string& text) {
    if (text.empty())
        return {};
    try {
        return Tutorial::ParseTutorialSaveData(text);
    } catch (const std::invalid_argument& e) {
        const std::string key(StatKeys::TutorialSaveData);
        Platform::Debug::LogWarning("PlayerData: the saved " + key +
                                    " is malformed, starting from a fresh record (" + e.what() +
                                    ")");
        // Requested before the fresh record is returned, since a later SaveTutorialSaveData()
        // replaces the unreadable text.
        MorStats::StatPreferences::KeepCopyOfFile("the saved " + key +
                                                  " could not be used and was reset");
        return {};
    }
}

}  // namespace

PlayerData& PlayerData::Instance() {
    static PlayerData instance;
    return instance;
}

// Built on the first call, so code running during static initialisation also gets a filled
// registry.
StatRegistry& PlayerData::Stats() {
    static StatRegistry stats = BuildStats();
    return stats;
}

// A separate registry that starts empty; BuildStats() adds nothing to it.
StatRegistry& PlayerData::TmpStats() {
    static StatRegistry stats;
    return stats;
}

void PlayerData::ResetForTesting() {
    // Assigns into the existing registry object, so references obtained from Stats() still refer
    // to the registry in use.
    Stats() = BuildStats();
    TmpStats().Clear();
    // Without this the next TutorialSaveData() would return the record cached before the reset
    // instead of reading the new stat.
    Instance()._tutorialSaveData.reset();
}

int PlayerData::CurrencyAmount() const {
    return GetInt(StatKeys::CurrencyAmount);
}
int PlayerData::GemAmount() const {
    return GetInt(StatKeys::GemAmount);
}
void PlayerData::SetGemAmount(int amountToSet) {
    SetInt(StatKeys::GemAmount, amountToSet);
}
bool PlayerData::StarterGemProvided() const {
    return GetBool(StatKeys::StarterGemProvided);
}
void PlayerData::SetStarterGemProvided(bool value) {
    SetBool(StatKeys::StarterGemProvided, value);
}
int PlayerData::PlayerLevel() const {
    return GetInt(StatKeys::PlayerLevel);
}
void PlayerData::SetPlayerLevel(int value) {
    SetInt(StatKeys::PlayerLevel, value);
}
bool PlayerData::FirstLevelCompleted() const {
    return GetBool(StatKeys::FirstLevelCompleted);
}
void PlayerData::SetFirstLevelCompleted(bool value) {
    SetBool(StatKeys::FirstLevelCompleted, value);
}
bool PlayerData::IsStartCurrencyAdded() const {
    return GetBool(StatKeys::IsStartCurrencyAdded);
}
void PlayerData::SetIsStartCurrencyAdded(bool value) {
    SetBool(StatKeys::IsStartCurrencyAdded, value);
}
bool PlayerData::VibrationEnabled() const {
    return GetBool(StatKeys::VibrationEnabled);
}
void PlayerData::SetVibrationEnabled(bool value) {
    SetBool(StatKeys::VibrationEnabled, value);
}
bool PlayerData::SoundEnabled() const {
    return GetBool(StatKeys::SoundEnabled);
}
void PlayerData::SetSoundEnabled(bool value) {
    SetBool(StatKeys::SoundEnabled, value);
}
int PlayerData::LeaderboardLeagueIndex() const {
    return GetInt(StatKeys::LeaderboardLeagueTypeIndex);
}
void PlayerData::SetLeaderboardLeagueIndex(int value) {
    SetInt(StatKeys::LeaderboardLeagueTypeIndex, value);
}
int PlayerData::LeaderboardPosition() const {
    return GetInt(StatKeys::LeaderboardPosition);
}
void PlayerData::SetLeaderboardPosition(int value) {
    SetInt(StatKeys::LeaderboardPosition, value);
}
int PlayerData::LeaderboardScore() const {
    return GetInt(StatKeys::LeaderboardScore);
}
void PlayerData::SetLeaderboardScore(int value) {
    SetInt(StatKeys::LeaderboardScore, value);
}
int PlayerData::IncomeLevel() const {
    return GetInt(StatKeys::IncomeLevel);
}
void PlayerData::SetIncomeLevel(int value) {
    SetInt(StatKeys::IncomeLevel, value);
}
int PlayerData::AttackSpeedLevel() const {
    return GetInt(StatKeys::AttackSpeedLevel);
}
void PlayerData::SetAttackSpeedLevel(int value) {
    SetInt(StatKeys::AttackSpeedLevel, value);
}
int PlayerData::WeaponLevel() const {
    return GetInt(StatKeys::WeaponLevel);
}
void PlayerData::SetWeaponLevel(int value) {
    SetInt(StatKeys::WeaponLevel, value);
}
int PlayerData::ExperienceLevel() const {
    return GetInt(StatKeys::ExperienceLevel);
}
void PlayerData::SetExperienceLevel(int value) {
    SetInt(StatKeys::ExperienceLevel, value);
}
int PlayerData::DragLevel() const {
    return GetInt(StatKeys::DragLevel);
}
void PlayerData::SetDragLevel(int value) {
    SetInt(StatKeys::DragLevel, value);
}
int PlayerData::EndGameReachedCount() const {
    return GetInt(StatKeys::EndGameReachedCount);
}
void PlayerData::SetEndGameReachedCount(int value) {
    SetInt(StatKeys::EndGameReachedCount, value);
}

bool PlayerData::BatterySaverEnabled() const {
    return GetBool(StatKeys::BatterySaverEnabled);
}
void PlayerData::SetBatterySaverEnabled(bool value) {
    SetBool(StatKeys::BatterySaverEnabled, value);
}
int PlayerData::LeaderboardPlacesToClimb() const {
    return GetInt(StatKeys::LeaderboardPlacesToClimb);
}
void PlayerData::SetLeaderboardPlacesToClimb(int value) {
    SetInt(StatKeys::LeaderboardPlacesToClimb, value);
}

// The sign of the price is ignored: 50 and -50 both take 50 away. Paying 30 out of 20 asks for
// -10, which is below the stat's lower bound of 0.
void PlayerData::PayCurrency(int purchasePrice) {
    SetCurrencyAmount(Saturated(std::int64_t{CurrencyAmount()} - PriceAmount(purchasePrice)));
}

// The sign is ignored here too, so -50 adds 50. With 2147483640 held, earning 100 stops at
// 2147483647.
void PlayerData::EarnCurrency(int purchasePrice) {
    SetCurrencyAmount(Saturated(std::int64_t{CurrencyAmount()} + PriceAmount(purchasePrice)));
}

void PlayerData::SetCurrencyAmount(int amount) {
    SetInt(StatKeys::CurrencyAmount, amount);
}

// Unlike currency, the amount keeps its sign and does not pass through a float: with 10 gems, -3
// gives 7.
void PlayerData::EarnGem(int amount) {
    SetGemAmount(Saturated(std::int64_t{GemAmount()} + amount));
}

// A negative amount adds gems: with 10 held, -3 gives 13. Widening first also keeps the
// subtraction of INT_MIN from overflowing.
void PlayerData::PayGem(int amountToSpend) {
    SetGemAmount(Saturated(std::int64_t{GemAmount()} - amountToSpend));
}

// Parses the stat's text on the first call and returns the same object afterwards. Text written to
// the stat by another route is therefore not seen until ResetForTesting() drops the cache.
Tutorial::TutorialSaveData& PlayerData::TutorialSaveData() {
    if (!_tutorialSaveData)
        _tutorialSaveData =
            LoadTutorialRecord(PlayerStats::Get<std::string>(StatKeys::TutorialSaveData));
    return *_tutorialSaveData;
}

std::string PlayerData::MergeTableSaveData() const {
    return PlayerStats::Get<std::string>(StatKeys::MergeTableSaveData);
}
void PlayerData::SetMergeTableSaveData(const std::string& json) {
    PlayerStats::Set<std::string>(StatKeys::MergeTableSaveData, json);
}

// Call this after changing the record in place, as such changes alone do not touch the stat. Going
// through TutorialSaveData() means that a save made before any read loads the stored record first,
// rather than writing a blank one over it.
void PlayerData::SaveTutorialSaveData() {
    PlayerStats::Set<std::string>(StatKeys::TutorialSaveData, Tutorial::ToJson(TutorialSaveData()));
}

}  // namespace Brisa::Game
