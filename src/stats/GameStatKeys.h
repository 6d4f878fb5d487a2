/*
 * Holds the string keys that PlayerData.cpp uses both to register stats and to read and write
 * them, so the two sides share one spelling.
 */
#pragma once
// The keys under which the game keeps its persistent values (see PlayerData.h).
// SelectedLanguageIndex and DeviceLanguageTaken name a language setting that has no stat:
// nothing reads or writes them.

#include <string_view>

namespace Brisa::Game {

// Each text equals the name of its constant. The text is what identifies a stat, so two constants
// must not share one.
struct StatKeys {
    static constexpr std::string_view CurrencyAmount = "CurrencyAmount";
    static constexpr std::string_view PlayerLevel = "PlayerLevel";
    static constexpr std::string_view VibrationEnabled = "VibrationEnabled";
    static constexpr std::string_view SoundEnabled = "SoundEnabled";
    static constexpr std::string_view FirstLevelCompleted = "FirstLevelCompleted";
    // PlayerData exposes this one as LeaderboardLeagueIndex, without "Type".
    static constexpr std::string_view LeaderboardLeagueTypeIndex = "LeaderboardLeagueTypeIndex";
    static constexpr std::string_view LeaderboardPosition = "LeaderboardPosition";
    static constexpr std::string_view LeaderboardScore = "LeaderboardScore";
    // A text stat holding JSON. PlayerData parses it once and then works on the parsed record.
    static constexpr std::string_view TutorialSaveData = "TutorialSaveData";
    static constexpr std::string_view IsStartCurrencyAdded = "IsStartCurrencyAdded";
    static constexpr std::string_view GemAmount = "GemAmount";
    static constexpr std::string_view StarterGemProvided = "StarterGemProvided";
    static constexpr std::string_view SelectedLanguageIndex = "SelectedLanguageIndex";
    static constexpr std::string_view DeviceLanguageTaken = "DeviceLanguageTaken";
    static constexpr std::string_view IncomeLevel = "IncomeLevel";
    static constexpr std::string_view AttackSpeedLevel = "AttackSpeedLevel";
    static constexpr std::string_view WeaponLevel = "WeaponLevel";
    static constexpr std::string_view ExperienceLevel = "ExperienceLevel";
    static constexpr std::string_view DragLevel = "DragLevel";
    static constexpr std::string_view EndGameReachedCount = "EndGameReachedCount";
    // Also a text stat, but PlayerData passes its text through without parsing it.
    static constexpr std::string_view MergeTableSaveData = "MergeTableSaveData";
    static constexpr std::string_view BatterySaverEnabled = "BatterySaverEnabled";
    static constexpr std::string_view LeaderboardPlacesToClimb = "LeaderboardPlacesToClimb";
};

}  // namespace Brisa::Game
