/*
 * Checks how the data directory is chosen and whether a chosen one can be used. The choice is
 * tested as a table: the environment comes in through a lookup function, so a case never touches
 * the real process variables. The usability check runs against the real file system, where an
 * empty string means the directory is usable and other text says what is wrong. That part works
 * below a scratch directory, apart from two paths under /proc, so it expects Linux.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/prefs/DataDirectory.h"

using namespace Platform;

namespace {

struct DataDirectoryCase {
    const char* what;
    std::optional<std::filesystem::path> commandLine;
    std::map<std::string, std::string> environment;
    std::filesystem::path expected;
};

TEST(ResolveDataDirectory, FollowsTheOrderOfPrecedence) {
    const std::map<std::string, std::string> everything = {
        {"BRISA_DATA_DIR", "/brisa-env"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/ana"}};
    // The command line and BRISA_DATA_DIR values are used as they stand, while XDG_DATA_HOME and
    // HOME are bases that get a suffix: "/xdg" becomes "/xdg/brisa".
    const DataDirectoryCase cases[] = {
        {"command line beats everything", "/cli", everything, "/cli"},
        {"an empty command line is no override", "", everything, "/brisa-env"},
        {"BRISA_DATA_DIR beats XDG", std::nullopt, everything, "/brisa-env"},
        {"empty BRISA_DATA_DIR is unset",
         std::nullopt,
         {{"BRISA_DATA_DIR", ""}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/ana"}},
         "/xdg/brisa"},
        {"relative XDG_DATA_HOME is ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", "xdg"}, {"HOME", "/home/ana"}},
         "/home/ana/.local/share/brisa"},
        {"HOME alone", std::nullopt, {{"HOME", "/home/ana"}}, "/home/ana/.local/share/brisa"},
        {"empty HOME is unset", std::nullopt, {{"HOME", ""}}, "./brisa-data"},
        {"nothing set", std::nullopt, {}, "./brisa-data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An absent variable gives nullopt and one set to nothing gives an empty string, so the
        // cases for empty values differ from those for missing ones.
        auto lookup = [&](std::string_view name) -> std::optional<std::string> {
            auto found = c.environment.find(std::string(name));
            if (found == c.environment.end()) {
                return std::nullopt;
            }
            return found->second;
        };
        EXPECT_EQ(ResolveDataDirectory(c.commandLine, lookup), c.expected);
    }
}

}  // namespace

namespace {

// A fresh directory under the system's temp directory, removed with everything in it.
struct ScratchDir {
    ScratchDir() {
        std::string pattern = std::filesystem::temp_directory_path() / "brisa-datadir-XXXXXX";
        // mkdtemp replaces the X characters in place, so the buffer must be writable and holds the
        // real name afterwards.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        // Removing entries needs write permission on their directory, so it is restored first. The
        // error_code overloads keep the destructor from throwing, also when "readonly" was not
        // created.
        std::filesystem::permissions(path / "readonly", std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

}  // namespace

TEST(CheckDataDirectory, CreatesAMissingDirectoryAndNamesWhyOneCannotBeUsed) {
    ScratchDir scratch;
    const auto nested = scratch.path / "a" / "b";
    EXPECT_EQ(CheckDataDirectory(nested), "");
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(std::filesystem::is_empty(nested)) << "the probe file is removed again";

    std::ofstream(scratch.path / "file") << "not a directory";
    std::filesystem::create_directory(scratch.path / "readonly");
    std::filesystem::permissions(scratch.path / "readonly", std::filesystem::perms::owner_read |
                                                                std::filesystem::perms::owner_exec);
    struct Case {
        std::filesystem::path directory;
        std::string problem;
    };
    std::vector<Case> cases = {
        {scratch.path / "file", "is not a directory"},
        {scratch.path / "file" / "sub", "cannot be created: Not a directory"},
        // Not even root may create anything there.
        {"/proc/brisa-data", "cannot be created"},
        {"/proc/self", "cannot be written"},
    };
    if (::geteuid() != 0)  // root writes through permission bits
        cases.push_back({scratch.path / "readonly", "cannot be written: Permission denied"});
    for (const Case& c : cases) {
        const std::string problem = CheckDataDirectory(c.directory);
        // Searching backwards from position 0 can match just at the start, so this is a prefix
        // test and the system's reason may follow.
        EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << c.directory << ": " << problem;
    }
}
