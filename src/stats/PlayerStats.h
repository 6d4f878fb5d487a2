#pragma once
// PlayerStats: the persistent stat store. It works on a registry of typed stats owned by the
// caller (the player data), loads every value from the preference store once, and writes
// back only the stats that changed, in batches.
//
// Start-up (Initialize): for each key in registry order, a stored entry replaces the stat by
// one holding the stored value (bounds are kept from the registry; values are not clamped on
// load); a key without an entry is written with its default at once. Then the save routine
// starts on the keyed routine runner under the key derived from the routine
// ("MorStats::PlayerStats::SavePlayerStatsCoroutine"); a second start is refused by the
// runner. The routine saves the dirty stats on the frame after Initialize and then every
// 15 s of real time, so it also runs while the game's time scale is 0. Pause and quit hooks
// call SaveDirtyStats themselves. SaveDirtyStats writes into the preference store, whose
// system puts the file on disk atomically at the end of the frame, so a crash at any moment
// loses at most the changes made since the last batch reached the file.
//
// Preference entries, one per key, no prefix: IntStat int, FloatStat float, StringStat and
// the structured kinds string (their JSON text), BoolStat bool, LongStat long, DateStat long
// (the tick count). Bool and long entries are stored as StatPreferences.h describes. A
// stored entry of another type than the stat expects loads as 0, "" or false. A date entry
// that is not a valid tick count is read as the platform's binary date form (two kind bits
// over 62 bits of ticks; local-time dates are taken with a zero offset, as the game keeps no
// time zone); when even that gives no valid date, a warning is logged and the registry's
// value is kept. A structured stat whose stored text is malformed keeps its registry value
// and logs a warning; the stored text stays until the stat is next saved. Every entry that
// could not be used this way (another type, malformed text, no valid date) is named in a
// warning on the engine's log with what it held and the value used instead, and the
// preference file is copied beside itself ("<file>.bad-N") before anything overwrites it,
// so the player's old values are never lost.
//
// Failures (the thrown exception reaches the caller unchanged):
//   Get, Set      an unregistered key (StatNotFoundException), a type the stat does not
//                 hold (InvalidStatCastException) or malformed JSON text set on a structured
//                 stat (std::invalid_argument): first logged at Error as
//                 "<key> does NOT exist in DefaultPlayerStats." (the same text for every cause)
//   GetMin/GetMax T other than int32_t, float, int64_t: CustomStatException; a key that is
//                 not registered or a stat of another kind: as above, without the log line
//   Initialize, SaveDirtyStats  a registered stat of an unknown kind:
//                 InvalidStatCastException; when its stored entry is being loaded the text is
//                 "Wrong Type <name> in default player data dictionary "
// Before Initialize every typed access throws StatNotFoundException; SaveDirtyStats has
// nothing to save and returns.
//
// Logging goes through the logger "PlayerStats" at threshold Info.
//
// Main thread only.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/log/TilLog.h"
#include "platform/routines/Routine.h"
#include "stats/StatBounds.h"
#include "stats/StatRegistry.h"

namespace MorStats {

class PlayerStats {
public:
    // Adopts `stats` by reference (the caller keeps owning it), loads or seeds every key and
    // starts the save routine.
    static void Initialize(StatRegistry& stats);

    // True when the key is registered (whether or not the preference store has it yet).
    static bool HasStat(std::string_view statKey);

    // A copy of a scalar value; a reference to the live collection or model of a structured
    // stat (Get<ObservableList<int>>), which callers may change in place.
    template <typename T>
    static decltype(auto) Get(std::string_view statKey) {
        try {
            return Require(statKey).Get<T>();
        } catch (...) {
            ReportAccessFailure(statKey);
            throw;
        }
    }

    // True when the value changed (after clamping).
    template <typename T>
    static bool Set(std::string_view statKey, const std::type_identity_t<T>& value) {
        try {
            return Require(statKey).Set<T>(value);
        } catch (...) {
            ReportAccessFailure(statKey);
            throw;
        }
    }

    template <typename T>
    static T GetMin(std::string_view statKey) {
        return BoundOf<T>(statKey, false);
    }
    template <typename T>
    static T GetMax(std::string_view statKey) {
        return BoundOf<T>(statKey, true);
    }

    // Writes every dirty stat to the preference store, in key order, and makes it clean.
    static void SaveDirtyStats();
    // SaveDirtyStats, then the preference store puts its file on disk at once (atomically,
    // synced), for the moments whose loss a player would notice: a finished level, a
    // purchase, a reward. The batch routine keeps running as before. False when the disk
    // refused; the store has logged why and tries again at the end of the frame.
    static bool SaveDirtyStatsToDisk();

    static const TillerLog::TilLog& Log();

    // For tests: forgets the registry, as at the start of a run.
    static void ResetForTesting() { _stats = nullptr; }

private:
    template <typename T>
    static T BoundOf(std::string_view statKey, bool upper) {
        if constexpr (Detail::HasBoundedKind<T>)
            return Detail::Bound<T>(Require(statKey), upper);
        else
            throw CustomStatException(typeid(T));
    }

    // Throws StatNotFoundException.
    static BaseStat& Require(std::string_view statKey);
    static void ReportAccessFailure(std::string_view statKey);

    // False when the stored entry could not be used and the stat kept its registry value.
    static bool PopulateFromPreferences(const std::string& statKey);
    static bool PopulateStructured(const std::string& statKey, StringStat& stat);
    static bool PopulateDate(const std::string& statKey);
    static bool HoldsEntryOfType(const std::string& statKey, StatType type);
    static void ReportResetEntries(const std::vector<std::string>& resets);
    template <typename T>
    static T LoadValueFromPreferences(const std::string& statKey);
    static void SaveToPreferences(const std::string& statKey, StatType type);
    static Platform::Routine SavePlayerStatsCoroutine(int waitTime);

    static inline StatRegistry* _stats = nullptr;
};

}  // namespace MorStats
