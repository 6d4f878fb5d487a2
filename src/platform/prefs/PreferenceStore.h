#pragma once
// PreferenceStore: the saved-progress key-value store. Each key holds exactly one entry,
// typed int (32-bit), float (32-bit) or string; reads of a missing entry or of an entry of
// another type return the caller's default. Changes live in memory until Save().
//
// File format (JSON, two-space indent, entries sorted by key):
//   {"format": 1, "entries": {"CurrencyAmount": {"int": 50}, "Name": {"string": "x"},
//                             "Volume": {"float": 0.5}}}
// A float is widened to double (exact) and written as the shortest decimal that reads back
// as that double (0.1f is written 0.10000000149011612), so it reloads bit-identical.
// A "float" field may hold any JSON number within float range; an "int" field must hold a
// JSON integer in 32-bit range. Unknown top-level members are ignored. Strings are saved
// as UTF-8; bytes that are not valid UTF-8 are saved as U+FFFD.
//
// NaN and infinity: JSON has no form for them, so SetFloat rejects a non-finite value with a
// logged error and leaves the store unchanged. A file whose float is outside float range is
// treated as a bad file.
//
// Atomic save: Save() writes "<file>.tmp" in the same directory, fsyncs it, renames it over
// the file and fsyncs the directory. A crash or failure at any point leaves either the old
// file or the new one, never a mix; a stale "<file>.tmp" is simply overwritten later.
//
// Bad files: a file that exists but cannot be read, is not a regular file (a FIFO or a
// device: only regular files are read, so nothing can block or run on forever), is larger
// than MaxFileSize, is not JSON, or has the wrong shape is renamed to the first free
// "<file>.bad-N" (N = 1, 2, ...), an error naming the file, the new name and the problem is
// logged, and the store starts empty. A bad file is never overwritten or deleted. The
// message quotes at most a short excerpt of the file. A caller that finds a loaded entry
// unusable can keep a copy of the file the same way (KeepCopyOfFile) before it replaces
// the entry.
//
// Failed saves are logged once per distinct reason, and a save that works again after a
// failure says so, so a disk that refuses every frame's save cannot flood the log.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

class PreferenceStore {
public:
    static constexpr std::size_t MaxFileSize = 16 * 1024 * 1024;

    enum class EntryType { None, Int, Float, String };

    // Loads the file if it exists; a missing file gives an empty store without a message.
    explicit PreferenceStore(std::filesystem::path file);

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, std::string defaultValue = "") const;
    // The type of the key's entry; None when there is none.
    EntryType TypeOf(const std::string& key) const;

    // Each setter replaces whatever entry the key held, of any type.
    void SetInt(const std::string& key, int value);
    // Logs an error and changes nothing when the value is NaN or infinite.
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the whole store atomically, creating the parent directory if needed. On failure
    // logs an error naming the file and the OS reason, returns false, keeps the old file and
    // stays dirty.
    bool Save();
    // Saves only when there are unsaved changes; true when nothing needed saving.
    bool SaveIfDirty();
    // True after a change that no successful Save() has written yet.
    bool IsDirty() const { return _dirty; }
    const std::filesystem::path& FilePath() const { return _file; }

    // Copies the file as it is on disk to the first free "<file>.bad-N" and logs an error
    // naming both and `reason`. Returns the copy, or an empty path when there is no file or
    // the copy failed (also logged).
    std::filesystem::path KeepCopyOfFile(const std::string& reason) const;

    // For tests only: makes Save() stop as a crash would at the given stage, leaving the
    // temporary file behind, and return false.
    enum class SaveStage { Complete, BeforeRename };
    void SetSaveFaultForTesting(SaveStage stopAt) { _saveFault = stopAt; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void MoveBadFileAside(const std::string& problem);
    std::filesystem::path FreeBadFileName() const;
    bool ReportSaveFailure(std::string_view step, std::string_view reason);
    template <typename T>
    T GetOr(const std::string& key, T defaultValue) const;
    void Put(const std::string& key, Value value);

    std::filesystem::path _file;
    std::map<std::string, Value> _entries;
    bool _dirty = false;
    std::string _lastSaveFailure;  // the last failure logged; empty after a good save
    SaveStage _saveFault = SaveStage::Complete;
};

}  // namespace Platform
