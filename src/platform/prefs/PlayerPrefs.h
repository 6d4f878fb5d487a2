#pragma once
// Game-facing access to the saved preferences of the current engine.
//
// The engine's PreferencesSystem owns the store. Writes are visible to reads at once and
// reach disk atomically at the end of the frame in which they were made (so a crash loses
// at most the frame), at Save(), and at shutdown. Without a PreferencesSystem every read
// gives its default and writes are dropped with one warning: a programmer forgot to add it.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace Platform {

class PreferencesSystem : public EngineSystem {
public:
    explicit PreferencesSystem(std::filesystem::path file);
    PreferenceStore& store() { return _store; }
    void EndOfFrame() override { _store.SaveIfDirty(); }
    void OnShutdown() override { _store.SaveIfDirty(); }

private:
    PreferenceStore _store;
};

class PlayerPrefs {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, std::string defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, std::string value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes now; false (with a logged reason) when the disk refused.
    static bool Save();
    // Writes now when there are unsaved changes; true when nothing needed saving.
    static bool SaveIfDirty();
    // The type of the key's entry (None when missing or without a store).
    static PreferenceStore::EntryType GetEntryType(const std::string& key);
    // Keeps a copy of the file as it is on disk beside it, with `reason` in the log (see
    // PreferenceStore::KeepCopyOfFile); an empty path without a store or a file.
    static std::filesystem::path KeepCopyOfFile(const std::string& reason);

private:
    static PreferenceStore* Store();
};

}  // namespace Platform
