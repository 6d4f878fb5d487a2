/*
 * Keeps typed preferences in a map and mirrors them to one JSON file. The constructor loads the
 * file; setters and deletions change only the map and mark it dirty, and Save writes the whole map
 * through a temporary file that then replaces the real one. Loading is all or nothing: one bad
 * entry rejects the file, which is renamed and not deleted. Parsing helpers report problems as
 * text, where an empty string means success.
 */
#include "platform/prefs/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"
#include "platform/resources/JsonParse.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
using Value = std::variant<int, float, std::string>;

// Written by Serialize and required by ParseDocument. Raising it makes existing files count as
// unusable unless ParseDocument also learns to read the old number.
constexpr int kFormatVersion = 1;
constexpr std::size_t kMaxFileSize = PreferenceStore::MaxFileSize;

// Operator += appends to the name without a separator, so "prefs.json" becomes "prefs.json.tmp"
// and stays in the same directory.
fs::path WithSuffix(fs::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

// One write may accept only part of the data, so it continues with the rest. On failure errno is
// left for the caller to report.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t count = ::write(fd, data.data(), data.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return false;
        }
        data.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

// Numbers are shown as written; anything else by its JSON type, so a long string in a bad
// file cannot flood the log.
std::string Describe(const Json& value) {
    if (value.is_number()) {
        return value.dump();
    }
    return std::string(value.is_object() || value.is_array() ? "an " : "a ") + value.type_name();
}

// Returns an empty string when the entry is valid, else what is wrong with it.
std::string ParseValue(const std::string& key, const Json& field, Value& out) {
    // Entries look like {"int": 5}. The size check also makes it valid to dereference begin()
    // below.
    if (!field.is_object() || field.size() != 1) {
        return fmt::format("entry '{}' is not an object with exactly one typed value", key);
    }
    const std::string& type = field.begin().key();
    const Json& value = field.begin().value();
    if (type == "int") {
        // The parser stores non-negative integers as unsigned, and these are compared unsigned:
        // 18446744073709551615 read as a signed number would become -1 and pass. A number with a
        // fraction part, even 5.0, is not an integer and is refused.
        bool inRange = value.is_number_unsigned()
                           ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                           : value.is_number_integer() &&
                                 value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                 value.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!inRange) {
            return fmt::format("entry '{}' has {} where a 32-bit int was expected", key,
                               Describe(value));
        }
        out = value.get<int>();
    } else if (type == "float") {
        // Integers are accepted here too. The range is checked as a double first because narrowing
        // a value beyond the float range, such as 1e39, is undefined.
        if (!value.is_number() ||
            std::fabs(value.get<double>()) > std::numeric_limits<float>::max()) {
            return fmt::format("entry '{}' has {} where a float was expected", key,
                               Describe(value));
        }
        out = static_cast<float>(value.get<double>());
    } else if (type == "string") {
        if (!value.is_string()) {
            return fmt::format("entry '{}' has {} where a string was expected", key,
                               Describe(value));
        }
        out = value.get<std::string>();
    } else {
        return fmt::format("entry '{}' has unknown type '{}'", key, type);
    }
    return {};
}

// Stops at the first problem, leaving the entries read so far in the map; Load clears them.
std::string ParseDocument(const Json& root, std::map<std::string, Value>& entries) {
    if (!root.is_object()) {
        return "the top level is not a JSON object";
    }
    auto format = root.find("format");
    if (format == root.end() || *format != kFormatVersion) {
        return fmt::format("\"format\" is {} where {} was expected",
                           format == root.end() ? "missing" : format->dump(), kFormatVersion);
    }
    auto list = root.find("entries");
    if (list == root.end() || !list->is_object()) {
        return "\"entries\" is missing or not an object";
    }
    for (const auto& [key, field] : list->items()) {
        Value value;
        std::string problem = ParseValue(key, field, value);
        if (!problem.empty()) {
            return problem;
        }
        entries[key] = std::move(value);
    }
    return {};
}

std::string ParseText(const std::string& text, std::map<std::string, Value>& entries) {
    Json document;
    JsonProblem problem = ParseJson(text, document);
    if (problem.Failed()) {
        return fmt::format("invalid JSON at byte {}: {}", problem.byte, problem.reason);
    }
    // JSON calls such as dump and get can throw. Caught here, that becomes an ordinary problem
    // text; otherwise it would escape through Load from the constructor.
    try {
        return ParseDocument(document, entries);
    } catch (const Json::exception& e) {
        return fmt::format("invalid JSON ({})", TextExcerpt(e.what(), 200));
    }
}

// The map is sorted by key and the ordered JSON keeps insertion order, so equal entries give
// identical text, with "format" first.
std::string Serialize(const std::map<std::string, Value>& entries) {
    OrderedJson list = OrderedJson::object();
    for (const auto& [key, value] : entries) {
        if (const int* i = std::get_if<int>(&value)) {
            list[key] = OrderedJson::object({{"int", *i}});
        } else if (const float* f = std::get_if<float>(&value)) {
            // Widening is exact, and JSON numbers are read back as doubles, so the float
            // survives bit for bit. The shortest float decimal would not always: read as a
            // double and narrowed, it can land on a rounding tie and pick the neighbour.
            list[key] = OrderedJson::object({{"float", static_cast<double>(*f)}});
        } else {
            list[key] = OrderedJson::object({{"string", std::get<std::string>(value)}});
        }
    }
    // A braced list whose elements are all pairs starting with a string becomes an object, not an
    // array.
    OrderedJson root = {{"format", kFormatVersion}, {"entries", std::move(list)}};
    // The replace handler writes U+FFFD for bytes that are not valid UTF-8. The default handler
    // would throw, and one bad string would block the saving of every preference.
    return root.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
}

// A rename changes the directory, which has to be synced separately from the file. errno is kept
// across close so that the caller can report why the sync failed.
bool SyncDirectory(const fs::path& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool synced = ::fsync(fd) == 0;
    int err = errno;
    ::close(fd);
    errno = err;
    return synced;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
    Load();
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return _entries.count(key) != 0;
}

// T comes from the default value, and the entry must hold exactly that type; nothing is converted.
// After SetInt("a", 3), GetFloat("a", 0.5f) returns 0.5.
template <typename T>
T PreferenceStore::GetOr(const std::string& key, T defaultValue) const {
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        return defaultValue;
    }
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    return GetOr(key, defaultValue);
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    return GetOr(key, defaultValue);
}

std::string PreferenceStore::GetString(const std::string& key, std::string defaultValue) const {
    return GetOr(key, std::move(defaultValue));
}

PreferenceStore::EntryType PreferenceStore::TypeOf(const std::string& key) const {
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        return EntryType::None;
    }
    // Indexed by the variant's position, so the order must match the alternatives of Value: int,
    // float, string.
    static constexpr EntryType kByIndex[] = {EntryType::Int, EntryType::Float, EntryType::String};
    return kByIndex[found->second.index()];
}

// Replaces an entry of any type and marks the store dirty even when the value is unchanged.
void PreferenceStore::Put(const std::string& key, Value value) {
    _entries[key] = std::move(value);
    _dirty = true;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    Put(key, value);
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    // JSON has no infinity or NaN. The library would write null, which ParseValue refuses, so the
    // next load would reject the whole file. The earlier value of the key stays.
    if (!std::isfinite(value)) {
        Debug::LogError(fmt::format("Preference '{}' not set: {} cannot be saved (file '{}')", key,
                                    value, _file.string()));
        return;
    }
    Put(key, value);
}

void PreferenceStore::SetString(const std::string& key, std::string value) {
    Put(key, std::move(value));
}

void PreferenceStore::DeleteKey(const std::string& key) {
    // Deleting a key that is not there leaves the store clean and causes no write.
    if (_entries.erase(key) != 0) {
        _dirty = true;
    }
}

void PreferenceStore::DeleteAll() {
    if (!_entries.empty()) {
        _entries.clear();
        _dirty = true;
    }
}

// Until the rename the old file is untouched, so a failure before it loses nothing that was
// already saved. Writes even when nothing is dirty.
bool PreferenceStore::Save() {
    const std::string text = Serialize(_entries);
    // A bare file name has an empty parent path, which can be neither created nor opened, so the
    // current directory is named explicitly.
    const fs::path directory = _file.has_parent_path() ? _file.parent_path() : fs::path(".");
    std::error_code error;
    fs::create_directories(directory, error);
    if (error) {
        return ReportSaveFailure("cannot create directory '" + directory.string() + "'",
                                 error.message());
    }

    // Kept beside the real file because rename cannot cross file systems.
    const fs::path temporary = WithSuffix(_file, ".tmp");
    // O_TRUNC discards what an interrupted save may have left under this name.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return ReportSaveFailure("cannot create '" + temporary.string() + "'",
                                 std::strerror(errno));
    }
    // The data must be on disk before the rename. Otherwise a power cut could leave the new name
    // pointing at an empty or partial file.
    bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    int err = errno;
    // Close can report a delayed write error. It counts only if everything before it succeeded, so
    // the first cause is the one reported.
    if (::close(fd) != 0 && written) {
        written = false;
        err = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return ReportSaveFailure("cannot write '" + temporary.string() + "'", std::strerror(err));
    }

    // Stops with a complete temporary file and the old file still in place, the state a crash at
    // this point would leave. The store stays dirty and nothing is logged.
    if (_saveFault == SaveStage::BeforeRename) {
        return false;
    }
    // Rename replaces the target atomically: a reader opens either the old file or the new one,
    // never a mixture.
    if (::rename(temporary.c_str(), _file.c_str()) != 0) {
        err = errno;
        ::unlink(temporary.c_str());
        return ReportSaveFailure("cannot replace it", std::strerror(err));
    }
    // Without this the rename itself may not survive a power cut.
    if (!SyncDirectory(directory)) {
        // The new file is already in place, but the store remains dirty, so the next SaveIfDirty
        // writes it again.
        return ReportSaveFailure("cannot sync directory '" + directory.string() + "'",
                                 std::strerror(errno));
    }
    // Cleared only after every step has succeeded, which is what makes SaveIfDirty retry a failed
    // save.
    _dirty = false;
    if (!_lastSaveFailure.empty()) {
        _lastSaveFailure.clear();
        Debug::Log(fmt::format("Saved preferences to '{}' again", _file.string()));
    }
    return true;
}

// PreferencesSystem retries at the end of each frame, so a failure is logged only when it differs
// from the last one. Always returns false, so that Save can return the call directly.
bool PreferenceStore::ReportSaveFailure(std::string_view step, std::string_view reason) {
    std::string failure = fmt::format("{}: {}", step, reason);
    if (failure != _lastSaveFailure) {
        Debug::LogError(
            fmt::format("Could not save preferences to '{}': {}", _file.string(), failure));
        _lastSaveFailure = std::move(failure);
    }
    return false;
}

bool PreferenceStore::SaveIfDirty() {
    return !_dirty || Save();
}

void PreferenceStore::Load() {
    std::string text;
    std::string problem = ReadRegularFile(_file, kMaxFileSize, text);
    // A missing file is the normal first start: the map stays empty and nothing is logged.
    if (problem == kMissingFile) {
        return;
    }
    if (problem.empty()) {
        problem = ParseText(text, _entries);
    }
    if (!problem.empty()) {
        // Parsing may have stored some entries before it met the problem, and a partial set must
        // not be used.
        _entries.clear();
        MoveBadFileAside(problem);
    }
}

// Counts up from 1 to the first unused name, so earlier bad files are kept: with .bad-1 and .bad-2
// present it gives .bad-3.
fs::path PreferenceStore::FreeBadFileName() const {
    std::error_code error;
    for (int n = 1;; ++n) {
        fs::path aside = WithSuffix(_file, ".bad-" + std::to_string(n));
        // symlink_status looks at the link itself, so a link whose target is gone still counts as
        // a used name.
        if (!fs::exists(fs::symlink_status(aside, error))) {
            return aside;
        }
    }
}

// Copies what is on disk, so unsaved changes in the map are not in the copy. The original and the
// map stay as they are.
fs::path PreferenceStore::KeepCopyOfFile(const std::string& reason) const {
    std::error_code error;
    if (!fs::is_regular_file(_file, error)) {
        return {};
    }
    const fs::path copy = FreeBadFileName();
    // With copy_options::none an existing target is an error, so a file that appeared after the
    // name was chosen is not overwritten.
    if (!fs::copy_file(_file, copy, fs::copy_options::none, error)) {
        Debug::LogError(fmt::format("Preferences file '{}': {}; no copy could be kept as '{}': {}",
                                    _file.string(), reason, copy.string(), error.message()));
        return {};
    }
    Debug::LogError(fmt::format("Preferences file '{}': {}; kept a copy of it as '{}'",
                                _file.string(), reason, copy.string()));
    return copy;
}

// After the move the original name is free, and the next save creates a fresh file there. If the
// move fails, the bad file stays until that save replaces it.
void PreferenceStore::MoveBadFileAside(const std::string& problem) {
    const fs::path aside = FreeBadFileName();
    if (::rename(_file.c_str(), aside.c_str()) != 0) {
        Debug::LogError(fmt::format(
            "Preferences file '{}' is unusable ({}) and could not be moved to '{}': {}; "
            "starting with empty preferences, and the next save will replace it",
            _file.string(), problem, aside.string(), std::strerror(errno)));
        return;
    }
    Debug::LogError(fmt::format(
        "Preferences file '{}' is unusable ({}); moved it to '{}' and starting with empty "
        "preferences",
        _file.string(), problem, aside.string()));
}

}  // namespace Platform
