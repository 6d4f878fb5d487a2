/*
 * Forwards static preference calls to the store owned by the current engine's PreferencesSystem.
 * Each call looks the store up again through Store(), so it follows a change of engine and holds
 * no state of its own beyond the warning flag. When there is no store, each method falls back to a
 * neutral result.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/core/Log.h"

namespace Platform {

// Constructing the store also loads the file, so saved values can be read as soon as the system
// exists.
PreferencesSystem::PreferencesSystem(std::filesystem::path file) : _store(std::move(file)) {}

// Returns null when there is no current engine or it has no PreferencesSystem. The store belongs
// to that system, so the pointer is used within one call and not kept.
PreferenceStore* PlayerPrefs::Store() {
    Engine* engine = Engine::TryCurrent();
    auto* system = engine ? engine->GetSystem<PreferencesSystem>() : nullptr;
    if (system)
        return &system->store();
    // Shared by all the methods and never reset, so the warning appears once per process, even if
    // later engines lack the system too.
    static bool warned = false;
    if (!warned) {
        warned = true;
        Debug::LogWarning("PlayerPrefs used without a PreferencesSystem: nothing is saved.");
    }
    return nullptr;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    PreferenceStore* store = Store();
    return store && store->HasKey(key);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    PreferenceStore* store = Store();
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    PreferenceStore* store = Store();
    return store ? store->GetFloat(key, defaultValue) : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, std::string defaultValue) {
    PreferenceStore* store = Store();
    // The default is moved only when a store takes it; the other branch still returns it intact.
    return store ? store->GetString(key, std::move(defaultValue)) : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    if (PreferenceStore* store = Store())
        store->SetInt(key, value);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    if (PreferenceStore* store = Store())
        store->SetFloat(key, value);
}

void PlayerPrefs::SetString(const std::string& key, std::string value) {
    if (PreferenceStore* store = Store())
        store->SetString(key, std::move(value));
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (PreferenceStore* store = Store())
        store->DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    if (PreferenceStore* store = Store())
        store->DeleteAll();
}

bool PlayerPrefs::Save() {
    PreferenceStore* store = Store();
    return store && store->Save();
}

// Without a store this is false, unlike a store with nothing to save, which gives true.
bool PlayerPrefs::SaveIfDirty() {
    PreferenceStore* store = Store();
    return store && store->SaveIfDirty();
}

PreferenceStore::EntryType PlayerPrefs::GetEntryType(const std::string& key) {
    PreferenceStore* store = Store();
    return store ? store->TypeOf(key) : PreferenceStore::EntryType::None;
}

std::filesystem::path PlayerPrefs::KeepCopyOfFile(const std::string& reason) {
    PreferenceStore* store = Store();
    return store ? store->KeepCopyOfFile(reason) : std::filesystem::path();
}

}  // namespace Platform
