#include "stats/PlayerStats.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/routines/CoroutineController.h"
#include "platform/math/TextFormat.h"
#include "stats/ScalarStats.h"
#include "stats/StatPreferences.h"

namespace MorStats {
namespace {

using TillerLog::DebugLevels;
using TillerLog::TilLog;

constexpr int kSaveIntervalSeconds = 15;
constexpr const char* kCultureName = "";  // dates are always written in the invariant form

// Debug lines are only built when the logger would pass them: the batch save runs every
// 15 s and must stay cheap.
template <typename MakeText>
void LogDebug(std::string_view prefix, MakeText makeText) {
    const TilLog& log = PlayerStats::Log();
    if (static_cast<int>(log.DebugLevel) <= static_cast<int>(DebugLevels::Debug))
        log.Debug(makeText(), prefix);
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

// The "G" text of a date, or a warning and nullopt when it has none.
std::optional<std::string> DateText(const std::string& statKey, std::int64_t ticks) {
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
    constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
    constexpr std::uint64_t kLocalMask = 0x8000'0000'0000'0000ull;
    constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;
    auto bits = static_cast<std::uint64_t>(binary);
    auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if ((bits & kLocalMask) != 0 && ticks > kTicksCeiling - Platform::TextFormat::TicksPerDay)
        ticks -= kTicksCeiling;
    return ticks;
}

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

}  // namespace

const TilLog& PlayerStats::Log() {
    static const TilLog log("PlayerStats", DebugLevels::Info);
    return log;
}

void PlayerStats::Initialize(StatRegistry& stats) {
    _stats = &stats;
    for (StatRegistry::Entry& entry : stats) {
        if (StatPreferences::HasEntry(entry.Key))
            PopulateFromPreferences(entry.Key);
        else
            SaveToPreferences(entry.Key, entry.Stat->GetStatType());
    }
    TillerCoroutine::CoroutineController::StartCoroutine(
        SavePlayerStatsCoroutine(kSaveIntervalSeconds), false, {});
}

bool PlayerStats::HasStat(std::string_view statKey) {
    return _stats && _stats->Contains(statKey);
}

BaseStat& PlayerStats::Require(std::string_view statKey) {
    BaseStat* stat = _stats ? _stats->Find(statKey) : nullptr;
    if (!stat)
        throw StatNotFoundException(statKey);
    return *stat;
}

void PlayerStats::ReportAccessFailure(std::string_view statKey) {
    Log().Error(std::string(statKey) + " does NOT exist in DefaultPlayerStats.");
}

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

void PlayerStats::PopulateFromPreferences(const std::string& statKey) {
    LogDebug("", [&] { return "Populating " + statKey; });
    BaseStat& old = (*_stats)[statKey];
    StatType type = old.GetStatType();
    if (type == typeid(std::int32_t)) {
        auto value = LoadValueFromPreferences<std::int32_t>(statKey);
        auto& bounded = As<IntStat>(old);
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
        PopulateStructured(statKey, As<StringStat>(old));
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
        PopulateDate(statKey);
    } else {
        throw InvalidStatCastException(
            fmt::format("Wrong Type {} in default player data dictionary ", TypeShortName(type)));
    }
}

void PlayerStats::PopulateStructured(const std::string& statKey, StringStat& stat) {
    auto value = LoadValueFromPreferences<std::string>(statKey);
    try {
        stat.Reconstruct(value);
    } catch (const std::invalid_argument& e) {
        Log().Warning(statKey + " holds malformed text; its default is kept: " + e.what());
        return;
    }
    LogLoaded(statKey, value, false);
}

void PlayerStats::PopulateDate(const std::string& statKey) {
    std::int64_t ticks = LoadValueFromPreferences<std::int64_t>(statKey);
    if (!DateTime{ticks}.IsValid()) {
        ticks = TicksFromBinaryDate(ticks);
        LogDebug("", [] { return std::string("Incoming value was saved as Binary"); });
    }
    if (!DateTime{ticks}.IsValid()) {
        Log().Warning(statKey + " holds no valid date; its default is kept");
        return;
    }
    _stats->Replace(statKey, std::make_unique<DateStat>(ticks));
    if (std::optional<std::string> text = DateText(statKey, ticks))
        LogLoaded(statKey, *text, true);
}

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
        entry.Stat->SetIsDirty(false);
        LogDebug("SaveTimerCoroutine", [&] {
            return fmt::format(" {} stat saved as {}", entry.Key, TypeFullName(type));
        });
    }
}

Platform::Routine PlayerStats::SavePlayerStatsCoroutine(int waitTime) {
    for (;;) {
        SaveDirtyStats();
        co_yield Platform::WaitForSecondsRealtime{static_cast<float>(waitTime)};
    }
}

}  // namespace MorStats
