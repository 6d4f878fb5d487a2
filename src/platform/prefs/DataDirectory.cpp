#include "platform/prefs/DataDirectory.h"

#include <cstdlib>

namespace Platform {

std::filesystem::path ResolveDataDirectory(
    const std::optional<std::filesystem::path>& commandLineOverride,
    const EnvironmentLookup& lookup) {
    if (commandLineOverride && !commandLineOverride->empty()) {
        return *commandLineOverride;
    }
    auto nonEmpty = [&](std::string_view name) {
        std::optional<std::string> value = lookup(name);
        return value && !value->empty() ? value : std::nullopt;
    };
    if (auto dataDir = nonEmpty("BRISA_DATA_DIR")) {
        return *dataDir;
    }
    if (auto xdg = nonEmpty("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
        return std::filesystem::path(*xdg) / "brisa";
    }
    if (auto home = nonEmpty("HOME")) {
        return std::filesystem::path(*home) / ".local" / "share" / "brisa";
    }
    return std::filesystem::path(".") / "brisa-data";
}

std::filesystem::path ResolveDataDirectory(
    const std::optional<std::filesystem::path>& commandLineOverride) {
    return ResolveDataDirectory(commandLineOverride,
                                [](std::string_view name) -> std::optional<std::string> {
                                    const char* value = std::getenv(std::string(name).c_str());
                                    if (value == nullptr) {
                                        return std::nullopt;
                                    }
                                    return std::string(value);
                                });
}

}  // namespace Platform
