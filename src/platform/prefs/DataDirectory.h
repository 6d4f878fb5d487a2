#pragma once
// Where the game keeps its saved data (preferences and progress).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

constexpr const char* kPreferencesFileName = "prefs.json";

// Returns the variable's value, or nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

// First match wins:
//   1. the command-line override, when given and non-empty;
//   2. $BRISA_DATA_DIR, when set and non-empty;
//   3. $XDG_DATA_HOME/brisa, when XDG_DATA_HOME is an absolute path (relative values are
//      ignored, as the XDG base-directory rules require);
//   4. $HOME/.local/share/brisa, when HOME is set and non-empty;
//   5. ./brisa-data.
// The directory is only named here, not created.
std::filesystem::path ResolveDataDirectory(
    const std::optional<std::filesystem::path>& commandLineOverride,
    const EnvironmentLookup& lookup);

// Same, reading the process environment.
std::filesystem::path ResolveDataDirectory(
    const std::optional<std::filesystem::path>& commandLineOverride);

// Makes sure saved data can be written to `directory`: creates it (and its parents) when
// missing, then creates and removes a small probe file in it. Returns "" when it is usable,
// else why not ("is not a directory", "cannot be written: Permission denied", ...). The
// probe finds what permission bits alone do not tell: a read-only mount, a full disk, or a
// place that root may not write either.
std::string CheckDataDirectory(const std::filesystem::path& directory);

}  // namespace Platform
