#pragma once
// PlayerData: the game's one typed accessor of persistent player values. It defines every
// key with its kind and default (the registry Stats(), handed to PlayerStats::Initialize by
// the bootstrap) and exposes each value as a property. Every getter is
// PlayerStats::Get<kind>(key) and every setter PlayerStats::Set<kind>(key, value): a set
// clamps to the stat's bounds, marks it dirty only on a real change and reaches the
// preference store with the next batch save. Access is valid only after Initialize; before
// it, and for an unregistered key, the failure is logged and thrown as PlayerStats.h says.
//
// Registry, in load order (key, kind, default; every int is IntStat(default, 2147483647),
// so its default is also its lower bound):
//   CurrencyAmount int 0, GemAmount int 0, StarterGemProvided bool false, PlayerLevel int 1,
//   FirstLevelCompleted bool true, IsStartCurrencyAdded bool false, VibrationEnabled bool
//   true, SoundEnabled bool true, LeaderboardLeagueTypeIndex int -1, LeaderboardPosition
//   int 1, LeaderboardScore int 0, TutorialSaveData string "", IncomeLevel int 1,
//   AttackSpeedLevel int 1, WeaponLevel int 1, ExperienceLevel int 1, DragLevel int 1,
//   EndGameReachedCount int 0, MergeTableSaveData string "" (the garage's merge table:
//   which item of which level lies in which cell, as JSON written by its MergeTableSave),
//   BatterySaverEnabled bool false (the settings' frame cap, GameController), and
//   LeaderboardPlacesToClimb int 0 (places the runs since the last leaderboard showing
//   earned, see meta/leaderboard/LeaderboardScoreTracker.h).
// The property LeaderboardLeagueIndex is stored under "LeaderboardLeagueTypeIndex".
//
// Currency: PayCurrency and EarnCurrency move the amount by |price| taken through a float
// (so prices above 2^24 may round to a nearby float) and truncated; both ignore the sign of
// the price. None of the operations checks affordability; going below zero is prevented
// only by the stat's lower bound. Sums are worked out in 64 bits and saturated to the int
// range before the stat clamps them, so a large gain can never wrap into a loss.
//
// Tutorial record: read from the "TutorialSaveData" string stat once, on first use, then
// kept and changed in place by its users; SaveTutorialSaveData writes it back as JSON. An
// empty slot gives a fresh record and stores nothing. Malformed text also gives a fresh
// record, with a warning naming the key, and a copy of the preference file is kept beside
// it; the stored text is left as it is until the record is next saved.

#include <optional>
#include <string>

#include "stats/StatRegistry.h"
#include "stats/TutorialSaveData.h"

namespace Brisa::Game {

class PlayerData {
public:
    static PlayerData& Instance();
    // The registry of the 21 stats, built on first use.
    static MorStats::StatRegistry& Stats();
    // A second registry, empty: nothing is registered in it.
    static MorStats::StatRegistry& TmpStats();

    int CurrencyAmount() const;
    int GemAmount() const;
    void SetGemAmount(int amountToSet);
    bool StarterGemProvided() const;
    void SetStarterGemProvided(bool value);
    int PlayerLevel() const;
    void SetPlayerLevel(int value);
    bool FirstLevelCompleted() const;
    void SetFirstLevelCompleted(bool value);
    bool IsStartCurrencyAdded() const;
    void SetIsStartCurrencyAdded(bool value);
    bool VibrationEnabled() const;
    void SetVibrationEnabled(bool value);
    bool SoundEnabled() const;
    void SetSoundEnabled(bool value);
    int LeaderboardLeagueIndex() const;
    void SetLeaderboardLeagueIndex(int value);
    int LeaderboardPosition() const;
    void SetLeaderboardPosition(int value);
    int LeaderboardScore() const;
    void SetLeaderboardScore(int value);
    int IncomeLevel() const;
    void SetIncomeLevel(int value);
    int AttackSpeedLevel() const;
    void SetAttackSpeedLevel(int value);
    int WeaponLevel() const;
    void SetWeaponLevel(int value);
    int ExperienceLevel() const;
    void SetExperienceLevel(int value);
    int DragLevel() const;
    void SetDragLevel(int value);
    int EndGameReachedCount() const;
    void SetEndGameReachedCount(int value);
    bool BatterySaverEnabled() const;
    void SetBatterySaverEnabled(bool value);
    int LeaderboardPlacesToClimb() const;
    void SetLeaderboardPlacesToClimb(int value);

    void PayCurrency(int purchasePrice);
    void EarnCurrency(int purchasePrice);
    void SetCurrencyAmount(int amount);
    void EarnGem(int amount);
    void PayGem(int amountToSpend);

    // The merge table's saved contents, JSON text ("" for none).
    std::string MergeTableSaveData() const;
    void SetMergeTableSaveData(const std::string& json);

    // The same object on every call; callers change it in place.
    ::Brisa::Tutorial::TutorialSaveData& TutorialSaveData();
    void SaveTutorialSaveData();

    // For tests: a fresh registry with the defaults, a fresh TmpStats and no tutorial record,
    // as at the start of a run. PlayerStats keeps its own test reset.
    static void ResetForTesting();

private:
    PlayerData() = default;

    std::optional<::Brisa::Tutorial::TutorialSaveData> _tutorialSaveData;
};

}  // namespace Brisa::Game
