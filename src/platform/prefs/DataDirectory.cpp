/*
 * Chooses the directory for saved data and checks that files can be created in it. Choosing only
 * builds a path from the override and the environment, while checking touches the disk. The lookup
 * is passed in, so the choice can be made without the real environment.
 */
#include "platform/prefs/DataDirectory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace Platform {

std::filesystem::path ResolveDataDirectory(
    const std::optional<std::filesystem::path>& commandLineOverride,
    const EnvironmentLookup& lookup) {
    if (commandLineOverride && !commandLineOverride->empty()) {
        return *commandLineOverride;
    }
    // Treats a variable that is set but empty like one that is not set, so the search moves on to
    // the next source.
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
                                    // A string_view need not end in a null character, which getenv
                                    // requires, hence the temporary string.
                                    const char* value = std::getenv(std::string(name).c_str());
                                    if (value == nullptr) {
                                        return std::nullopt;
                                    }
                                    return std::string(value);
                                });
}

std::string CheckDataDirectory(const std::filesystem::path& directory) {
    namespace fs = std::filesystem;
    std::error_code error;
    // An existing file gets a clear message here instead of the system's error from
    // create_directories. The error_code overloads keep filesystem failures from throwing.
    if (fs::exists(directory, error) && !fs::is_directory(directory, error))
        return "is not a directory";
    fs::create_directories(directory, error);
    if (error)
        return "cannot be created: " + error.message();
    if (!fs::is_directory(directory, error))
        return "is not a directory";
    // The process id keeps two running processes from using the same probe name.
    const fs::path probe = directory / (".write-check-" + std::to_string(::getpid()));
    // O_EXCL makes the open fail if the name exists, so the probe never truncates or follows
    // something already there.
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) {
        ::unlink(probe.c_str());  // left by a process of the same id that was killed
        fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    }
    if (fd < 0)
        return std::string("cannot be written: ") + std::strerror(errno);
    // Creating a file can succeed on a full disk, so some bytes are written as well.
    bool written = ::write(fd, "ok", 2) == 2;
    // Taken before close and unlink, either of which may change errno.
    int err = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written)
        return std::string("cannot be written: ") + std::strerror(err);
    return {};
}

}  // namespace Platform
