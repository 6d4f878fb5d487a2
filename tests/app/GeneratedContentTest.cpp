// The content scripts write exactly the files committed under assets/: a generated file
// edited by hand, or a script changed without running it, fails here.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "helpers/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings as they are, so the comparison is byte for byte. A file that
// can't be opened reads as an empty string, the same as an empty file.
std::string Contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

}  // namespace

TEST(GeneratedContent, EveryScriptWritesWhatIsCommitted) {
    const fs::path source = fs::path(BRISA_ASSETS_DIR).parent_path();
    TestSupport::TempDir folder("brisa-generated");
    const fs::path& out = folder.Path();
    // The scripts share one output folder, so a path written by two of them is compared as the
    // later one left it.
    for (const char* script : {"gen_runner_assets.py", "gen_runner_levels.py", "gen_drag_assets.py",
                               "gen_game_scene.py"}) {
        const std::string command = std::string(BRISA_PYTHON3) + " " +
                                    (source / "scripts" / script).string() + " " + out.string();
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    std::vector<std::string> written, differing;
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path relative = fs::relative(entry.path(), out);
        written.push_back(relative.string());
        const fs::path committed = fs::path(BRISA_ASSETS_DIR) / relative;
        // The existence test comes first because a missing committed file would otherwise equal an
        // empty generated one. The check runs from output to assets, so an asset that no script
        // writes is not reported.
        if (!fs::is_regular_file(committed) || Contents(committed) != Contents(entry.path()))
            differing.push_back(relative.string());
    }
    // With no files written, the list of differences would be empty too and the next check would
    // pass.
    EXPECT_GT(written.size(), 100u) << "the scripts wrote next to nothing";
    EXPECT_TRUE(differing.empty()) << "differs from its script's output (run the script): "
                                   << testing::PrintToString(differing);
}
