#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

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
