/*
 * Loads each registered stat from the preference store at start-up and from then on copies the
 * changed ones back. Loading and saving both pick their branch by the stat's runtime StatType, so
 * a new kind needs a branch in the entry check, the loader, the saver and the message helpers.
 * Initialize sets the registry pointer that the other methods share, seeds or loads every key,
 * reports what could not be used and only then starts the routine that calls SaveDirtyStats. The
 * registry holds the live values, the preference store the saved ones.
 */
#include "stats/PlayerStats.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "framework/routines/CoroutineController.h"
#include "platform/core/Log.h"
#include "platform/math/TextFormat.h"
#include "platform/resources/JsonParse.h"
#include "stats/ScalarStats.h"
#include "stats/StatPreferences.h"

namespace MorStats {
namespace {

using TillerLog::DebugLevels;
using TillerLog::TilLog;

// Roughly the longest a change waits in the registry before the routine copies it to the
// preference store, unless a caller saves earlier.
constexpr int kSaveIntervalSeconds = 15;
constexpr const char* kCultureName = "";  // dates are always written in the invariant form

// Debug lines are only built when the logger would pass them: the batch save runs every
// 15 s and must stay cheap.
template <typename MakeText>
void LogDebug(std::string_view prefix, MakeText makeText) {
    // makeText is called only inside the branch, so a callback must have no side effect that the
    // program relies on.
    const TilLog& log = PlayerStats::Log();
    if (static_cast<int>(log.DebugLevel) <= static_cast<int>(DebugLevels::Debug))
        log.Debug(makeText(), prefix);
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

// The "G" text of a date, or a warning and nullopt when it has none.
std::optional<std::string> DateText(const std::string& statKey, std::int64_t ticks) {
    // The text serves log lines alone; a date without one is still loaded and saved by its ticks.
    std::optional<std::string> text = DateTime{ticks}.ToInvariantText();
    if (!text) {
        PlayerStats::Log().Warning(
            statKey + " can not be represented as string with current language info. Culture: " +
            kCultureName);
    }
    return text;
}

// The platform's 64-bit binary date: the top two bits are the date's kind, the other 62 the
// ticks. A local-time date (top bit set) that lies within a day of the tick ceiling was
// shifted below zero by its UTC offset; the game keeps no time zone, so the offset is zero.
std::int64_t TicksFromBinaryDate(std::int64_t binary) {
    // The mask keeps the low 62 bits, so 2^62 + 5 gives 5. A local date one tick below zero is
    // held as 2^62 - 1 with the top bit set; that lies above the ceiling less a day, so 2^62 is
    // taken off and -1 comes back. The result can therefore be negative, and PopulateDate tests it
    // again.
    constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
    constexpr std::uint64_t kLocalMask = 0x8000'0000'0000'0000ull;
    constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;
    auto bits = static_cast<std::uint64_t>(binary);
    auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if ((bits & kLocalMask) != 0 && ticks > kTicksCeiling - Platform::TextFormat::TicksPerDay)
        ticks -= kTicksCeiling;
    return ticks;
}

// The pointer form of dynamic_cast gives null on a mismatch, so callers see
// InvalidStatCastException, the store's own failure, instead of std::bad_cast.
template <typename Kind>
Kind& As(BaseStat& stat) {
    auto* kind = dynamic_cast<Kind*>(&stat);
    if (!kind)
        throw InvalidStatCastException();
    return *kind;
}

void LogLoaded(const std::string& statKey, const std::string& valueText, bool lowerCaseKey) {
    LogDebug("PopulateFromPreferences", [&] {
        return fmt::format("Value {} with {} {} Loaded", valueText, lowerCaseKey ? "key" : "Key",
                           statKey);
    });
}

void LogSaved(const std::string& statKey, const std::string& valueText) {
    LogDebug("SaveToPreferences",
             [&] { return fmt::format("Value {} with Key {} Saved", valueText, statKey); });
}

// What a stat of `type` keeps in its preference entry, for messages.
std::string ExpectedEntry(StatType type) {
    if (type == typeid(std::int32_t))
        return "an int";
    if (type == typeid(float))
        return "a float";
    if (type == typeid(std::string))
        return "a string";
    if (IsStructuredType(type))
        return "valid JSON text";
    if (type == typeid(bool))
        return "a bool (the int 0 or 1)";
    if (type == typeid(std::int64_t))
        return "a 64-bit integer (as decimal text)";
    // The last case is reached by elimination: a kind that none of the tests above name would also
    // be described as a date.
    return "a date (a tick count as decimal text)";
}

// The stat's value for messages.
std::string ValueText(const BaseStat& stat) {
    if (auto* value = dynamic_cast<const IntStat*>(&stat))
        return std::to_string(value->Current());
    if (auto* value = dynamic_cast<const FloatStat*>(&stat))
        return Platform::TextFormat::General(value->Current());
    if (auto* value = dynamic_cast<const BoolStat*>(&stat))
        return BoolText(value->Current());
    if (auto* value = dynamic_cast<const LongStat*>(&stat))
        return std::to_string(value->Current());
    if (auto* value = dynamic_cast<const DateStat*>(&stat))
        return DateTime{value->Current()}.ToInvariantText().value_or(
            std::to_string(value->Current()));
    // Structured kinds derive from StringStat, so they are caught here too and show an excerpt of
    // their JSON text.
    if (auto* value = dynamic_cast<const StringStat*>(&stat))
        return "\"" + Platform::TextExcerpt(value->Current()) + "\"";
    return "its default";
}

}  // namespace

const TilLog& PlayerStats::Log() {
    // Built on the first call, so the logger is ready even for an access made before Initialize.
    static const TilLog log("PlayerStats", DebugLevels::Info);
    return log;
}

void PlayerStats::Initialize(StatRegistry& stats) {
    // Must come first: the seeding and loading calls in the loop reach the stats through _stats,
    // not through the parameter.
    _stats = &stats;
    std::vector<std::string> resets;
    for (StatRegistry::Entry& entry : stats) {
        // Writing the default at once gives the key an entry, so the next start takes the loading
        // path for it.
        if (!StatPreferences::HasEntry(entry.Key)) {
            SaveToPreferences(entry.Key, entry.Stat->GetStatType());
            continue;
        }
        const std::string stored = StatPreferences::DescribeEntry(entry.Key);
        const StatType type = entry.Stat->GetStatType();
        const bool ofItsType = HoldsEntryOfType(entry.Key, type);
        // The load stands on the left of && so that it runs even when the entry has the wrong
        // type. Such a stat takes the loader's fallback and is still reported, because ofItsType
        // is false.
        if (PopulateFromPreferences(entry.Key) && ofItsType)
            continue;
        // The stat is looked up again by key, since loading may have put a new object in its
        // place; the message must show the value now in use.
        resets.push_back(entry.Key + " held " + stored + " where " + ExpectedEntry(type) +
                         " was expected; reset to " + ValueText(*stats.Find(entry.Key)));
    }
    // Runs before the save routine starts, so no batch save can come between loading and the copy
    // of the file.
    ReportResetEntries(resets);
    TillerCoroutine::CoroutineController::StartCoroutine(
        SavePlayerStatsCoroutine(kSaveIntervalSeconds), false, {});
}

bool PlayerStats::HoldsEntryOfType(const std::string& statKey, StatType type) {
    using Kind = StatPreferences::EntryKind;
    if (type == typeid(std::int32_t))
        return StatPreferences::HoldsEntry(statKey, Kind::Int);
    if (type == typeid(float))
        return StatPreferences::HoldsEntry(statKey, Kind::Float);
    if (type == typeid(std::string) || IsStructuredType(type))
        return StatPreferences::HoldsEntry(statKey, Kind::String);
    if (type == typeid(bool))
        return StatPreferences::HoldsEntry(statKey, Kind::Bool);
    // Dates share the long entry kind because they are saved as a tick count.
    if (type == typeid(std::int64_t) || type == typeid(DateTime))
        return StatPreferences::HoldsEntry(statKey, Kind::Long);
    return true;  // an unknown kind fails while loading
}

// The copy is kept before anything overwrites the entries: the player's old values stay at
// hand even though the game goes on with the reset ones.
void PlayerStats::ReportResetEntries(const std::vector<std::string>& resets) {
    if (resets.empty())
        return;
    std::string keys;
    for (const std::string& reset : resets) {
        Platform::Debug::LogWarning("PlayerStats: the saved " + reset);
        // Each text begins with its key, so cutting at the first space recovers it: "GemAmount
        // held ..." gives "GemAmount". This holds as long as keys contain no space.
        keys += (keys.empty() ? "" : ", ") + reset.substr(0, reset.find(' '));
    }
    StatPreferences::KeepCopyOfFile("saved entries that could not be used were reset (" + keys +
                                    ")");
}

bool PlayerStats::HasStat(std::string_view statKey) {
    return _stats && _stats->Contains(statKey);
}

BaseStat& PlayerStats::Require(std::string_view statKey) {
    // A missing registry and a missing key both end as a null pointer, so access before Initialize
    // fails the same way as an unknown key.
    BaseStat* stat = _stats ? _stats->Find(statKey) : nullptr;
    if (!stat)
        throw StatNotFoundException(statKey);
    return *stat;
}

void PlayerStats::ReportAccessFailure(std::string_view statKey) {
    Log().Error(std::string(statKey) + " does NOT exist in DefaultPlayerStats.");
}

// Dates have no branch of their own: PopulateDate asks for std::int64_t and interprets the number
// itself. Another T compiles but throws when called.
template <typename T>
T PlayerStats::LoadValueFromPreferences(const std::string& statKey) {
    if constexpr (std::is_same_v<T, std::int32_t>)
        return StatPreferences::GetInt(statKey, 0);
    else if constexpr (std::is_same_v<T, float>)
        return StatPreferences::GetFloat(statKey, 0);
    else if constexpr (std::is_same_v<T, std::string>)
        return StatPreferences::GetString(statKey, "");
    else if constexpr (std::is_same_v<T, bool>)
        return StatPreferences::GetBool(statKey, false);
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return StatPreferences::GetLong(statKey, 0);
    else
        throw InvalidStatCastException();
}

// Scalar stats are replaced by newly constructed ones instead of being Set, which skips clamping
// and leaves them clean, so the next batch does not write them back. With a lower bound of 1, a
// stored 0 stays 0 after loading; a later Set of 0 clamps to 1, differs from 0 and is stored as a
// change.
bool PlayerStats::PopulateFromPreferences(const std::string& statKey) {
    LogDebug("", [&] { return "Populating " + statKey; });
    BaseStat& old = (*_stats)[statKey];
    StatType type = old.GetStatType();
    if (type == typeid(std::int32_t)) {
        auto value = LoadValueFromPreferences<std::int32_t>(statKey);
        auto& bounded = As<IntStat>(old);
        // The bounds are read from the old stat while the new one is being built, before Replace
        // swaps them; bounded should not be used after this call.
        _stats->Replace(statKey, std::make_unique<IntStat>(bounded.Min(), bounded.Max(), value));
        LogLoaded(statKey, std::to_string(value), false);
    } else if (type == typeid(float)) {
        auto value = LoadValueFromPreferences<float>(statKey);
        auto& bounded = As<FloatStat>(old);
        _stats->Replace(statKey, std::make_unique<FloatStat>(bounded.Min(), bounded.Max(), value));
        LogLoaded(statKey, Platform::TextFormat::General(value), false);
    } else if (type == typeid(std::string)) {
        auto value = LoadValueFromPreferences<std::string>(statKey);
        _stats->Replace(statKey, std::make_unique<StringStat>(value));
        LogLoaded(statKey, value, false);
    } else if (IsStructuredType(type)) {
        // Rebuilt in place, not replaced: a plain StringStat put here would lose the structured
        // kind and its live collection or model.
        return PopulateStructured(statKey, As<StringStat>(old));
    } else if (type == typeid(bool)) {
        auto value = LoadValueFromPreferences<bool>(statKey);
        _stats->Replace(statKey, std::make_unique<BoolStat>(value));
        LogLoaded(statKey, BoolText(value), false);
    } else if (type == typeid(std::int64_t)) {
        auto value = LoadValueFromPreferences<std::int64_t>(statKey);
        auto& bounded = As<LongStat>(old);
        _stats->Replace(statKey, std::make_unique<LongStat>(bounded.Min(), bounded.Max(), value));
        LogLoaded(statKey, std::to_string(value), true);
    } else if (type == typeid(DateTime)) {
        return PopulateDate(statKey);
    } else {
        throw InvalidStatCastException(
            fmt::format("Wrong Type {} in default player data dictionary ", TypeShortName(type)));
    }
    return true;
}

bool PlayerStats::PopulateStructured(const std::string& statKey, StringStat& stat) {
    auto value = LoadValueFromPreferences<std::string>(statKey);
    try {
        // Only std::invalid_argument counts as malformed text. Any other exception leaves
        // Initialize, and the save routine is then not started.
        stat.Reconstruct(value);
    } catch (const std::invalid_argument& e) {
        Log().Warning(statKey + " holds malformed text; its default is kept: " + e.what());
        return false;
    }
    LogLoaded(statKey, value, false);
    return true;
}

bool PlayerStats::PopulateDate(const std::string& statKey) {
    std::int64_t ticks = LoadValueFromPreferences<std::int64_t>(statKey);
    // The plain tick count is tried first; the binary reading is a fallback for numbers that are
    // no valid date as they stand.
    if (!DateTime{ticks}.IsValid()) {
        ticks = TicksFromBinaryDate(ticks);
        LogDebug("", [] { return std::string("Incoming value was saved as Binary"); });
    }
    if (!DateTime{ticks}.IsValid()) {
        Log().Warning(statKey + " holds no valid date; its default is kept");
        return false;
    }
    _stats->Replace(statKey, std::make_unique<DateStat>(ticks));
    // A date without a text form has already been loaded at this point; it only goes without its
    // log line.
    if (std::optional<std::string> text = DateText(statKey, ticks))
        LogLoaded(statKey, *text, true);
    return true;
}

// Both callers pass the stat's own GetStatType, and the typed Get calls depend on that match. The
// dirty flag is not touched here; SaveDirtyStats clears it.
void PlayerStats::SaveToPreferences(const std::string& statKey, StatType type) {
    BaseStat& stat = (*_stats)[statKey];
    if (type == typeid(std::int32_t)) {
        auto value = stat.Get<std::int32_t>();
        StatPreferences::SetInt(statKey, value);
        LogSaved(statKey, std::to_string(value));
    } else if (type == typeid(float)) {
        auto value = stat.Get<float>();
        StatPreferences::SetFloat(statKey, value);
        LogSaved(statKey, Platform::TextFormat::General(value));
    } else if (type == typeid(std::string)) {
        auto value = stat.Get<std::string>();
        StatPreferences::SetString(statKey, value);
        LogSaved(statKey, value);
    } else if (IsStructuredType(type)) {
        // The JSON text is taken straight from Current, since the stat's type names its collection
        // or model and not std::string.
        if (auto* text = dynamic_cast<StringStat*>(&stat))
            StatPreferences::SetString(statKey, text->Current());
    } else if (type == typeid(bool)) {
        auto value = stat.Get<bool>();
        StatPreferences::SetBool(statKey, value);
        LogSaved(statKey, BoolText(value));
    } else if (type == typeid(std::int64_t)) {
        auto value = stat.Get<std::int64_t>();
        StatPreferences::SetLong(statKey, value);
        LogSaved(statKey, std::to_string(value));
    } else if (stat.GetStatType() == typeid(DateTime)) {
        std::int64_t ticks = stat.Get<DateTime>().Ticks;
        StatPreferences::SetLong(statKey, ticks);
        if (std::optional<std::string> text = DateText(statKey, ticks))
            LogSaved(statKey, *text);
    } else {
        throw InvalidStatCastException();
    }
}

void PlayerStats::SaveDirtyStats() {
    if (!_stats)
        return;
    for (StatRegistry::Entry& entry : *_stats) {
        if (!entry.Stat->IsDirty())
            continue;
        StatType type = entry.Stat->GetStatType();
        SaveToPreferences(entry.Key, type);
        // Cleared only after the write returned. If SaveToPreferences throws, this stat stays
        // dirty, and so do the dirty ones after it, for a later save.
        entry.Stat->SetIsDirty(false);
        LogDebug("SaveTimerCoroutine", [&] {
            return fmt::format(" {} stat saved as {}", entry.Key, TypeFullName(type));
        });
    }
}

bool PlayerStats::SaveDirtyStatsToDisk() {
    // The order matters: WriteToDisk sees only what is already in the preference store, so changes
    // still in the registry must be copied there first.
    SaveDirtyStats();
    return StatPreferences::WriteToDisk();
}

Platform::Routine PlayerStats::SavePlayerStatsCoroutine(int waitTime) {
    for (;;) {
        // Saving comes before the wait, so changes made during start-up do not sit through a full
        // interval. The loop has no end of its own; while no registry is set, a pass does nothing.
        SaveDirtyStats();
        co_yield Platform::WaitForSecondsRealtime{static_cast<float>(waitTime)};
    }
}

}  // namespace MorStats
