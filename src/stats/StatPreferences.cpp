/*
 * Maps five kinds of entry onto the three that PlayerPrefs stores, and keeps no state of its own.
 * Int, float and string calls pass straight through, while bool and long are encoded on the way in
 * and checked again on the way out. The setters only hand values to PlayerPrefs; WriteToDisk is
 * the separate step that asks for the save.
 */
#include "stats/StatPreferences.h"

#include <charconv>

#include "platform/math/TextFormat.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/JsonParse.h"

namespace MorStats {

using Platform::PlayerPrefs;

bool StatPreferences::HasEntry(const std::string& key) {
    return PlayerPrefs::HasKey(key);
}

bool StatPreferences::HoldsEntry(const std::string& key, EntryKind kind) {
    using Type = Platform::PreferenceStore::EntryType;
    const Type type = PlayerPrefs::GetEntryType(key);
    switch (kind) {
        case EntryKind::Int:
            return type == Type::Int;
        case EntryKind::Float:
            return type == Type::Float;
        case EntryKind::String:
            return type == Type::String;
        case EntryKind::Bool:
            // Reading twice with opposite defaults tells a real value from a fallback. A stored 1
            // gives true both times and counts as a bool; a stored 7 gives false and then true, so
            // the results differ and it does not.
            return type == Type::Int && GetBool(key, false) == GetBool(key, true);
        case EntryKind::Long:
            // The same test with defaults 0 and 1: "42" gives 42 twice, while "42x" gives 0 and
            // then 1. A stored "0" still passes, because both reads parse it as 0.
            return type == Type::String && GetLong(key, 0) == GetLong(key, 1);
    }
    return false;
}

std::string StatPreferences::DescribeEntry(const std::string& key) {
    using Type = Platform::PreferenceStore::EntryType;
    switch (PlayerPrefs::GetEntryType(key)) {
        case Type::Int:
            return "the int " + std::to_string(PlayerPrefs::GetInt(key));
        case Type::Float:
            return "the float " + Platform::TextFormat::General(PlayerPrefs::GetFloat(key));
        case Type::String:
            return "the string \"" + Platform::TextExcerpt(PlayerPrefs::GetString(key)) + "\"";
        case Type::None:
            break;
    }
    return "nothing";
}

int StatPreferences::GetInt(const std::string& key, int defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue);
}

float StatPreferences::GetFloat(const std::string& key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}

std::string StatPreferences::GetString(const std::string& key, std::string defaultValue) {
    return PlayerPrefs::GetString(key, std::move(defaultValue));
}

bool StatPreferences::GetBool(const std::string& key, bool defaultValue) {
    // -1 cannot be a stored bool, so it also stands for "missing or not an int".
    switch (PlayerPrefs::GetInt(key, -1)) {
        case 0:
            return false;
        case 1:
            return true;
        default:
            return defaultValue;
    }
}

std::int64_t StatPreferences::GetLong(const std::string& key, std::int64_t defaultValue) {
    std::string text = PlayerPrefs::GetString(key);
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // `stop == end` rejects trailing characters, such as the "x" in "12x", which from_chars would
    // otherwise accept as 12. A number beyond 64 bits sets `error`, and so does a leading space or
    // "+", so these give the default too.
    return !text.empty() && error == std::errc() && stop == end ? value : defaultValue;
}

void StatPreferences::SetInt(const std::string& key, int value) {
    PlayerPrefs::SetInt(key, value);
}

void StatPreferences::SetFloat(const std::string& key, float value) {
    PlayerPrefs::SetFloat(key, value);
}

void StatPreferences::SetString(const std::string& key, std::string value) {
    PlayerPrefs::SetString(key, std::move(value));
}

void StatPreferences::SetBool(const std::string& key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

void StatPreferences::SetLong(const std::string& key, std::int64_t value) {
    PlayerPrefs::SetString(key, std::to_string(value));
}

bool StatPreferences::WriteToDisk() {
    return PlayerPrefs::SaveIfDirty();
}

std::string StatPreferences::KeepCopyOfFile(const std::string& reason) {
    return PlayerPrefs::KeepCopyOfFile(reason).string();
}

}  // namespace MorStats
