// The committed sounds and models are exactly what their generators write: a change to a
// generator without running it (or a hand edit of a generated file) fails here.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The scripts are looked up beside the assets folder. This needs a path without a trailing slash,
// for which parent_path() would only drop the slash.
const fs::path kSource = fs::path(BRISA_ASSETS_DIR).parent_path();

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Paths come back relative to the root, so they can be joined to either tree. A missing root gives
// an empty list, and a README.md at any depth is left out, so it never counts as stale.
std::vector<fs::path> FilesUnder(const fs::path& root) {
    std::vector<fs::path> files;
    if (fs::is_directory(root)) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file() && entry.path().filename() != "README.md")
                files.push_back(fs::relative(entry.path(), root));
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

class GeneratedMedia : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(GeneratedMedia, CommittedFilesAreWhatTheGeneratorWrites) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "no python3 to run the generator";
    const std::string script = GetParam();
    const fs::path out = fs::temp_directory_path() / ("brisa-generated-" + script);
    // A fatal failure returns before the cleanup at the end, and files left from such a run would
    // pass for fresh output.
    fs::remove_all(out);
    const std::string command =
        "python3 " + (kSource / "scripts" / (script + ".py")).string() + " " + out.string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::vector<fs::path> written = FilesUnder(out);
    ASSERT_FALSE(written.empty());
    for (const fs::path& file : written) {
        SCOPED_TRACE(file.string());
        fs::path committed = fs::path(BRISA_ASSETS_DIR) / file;
        ASSERT_TRUE(fs::exists(committed)) << "generated but not committed";
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files' raw bytes.
        EXPECT_TRUE(Bytes(committed) == Bytes(out / file)) << "differs from the generator's";
    }
    // Nothing stale: every committed file of the generator's folders is still written.
    for (const fs::path& folder : {fs::path("Sounds"), fs::path("Models")}) {
        // A folder this script did not write is not its concern: with Sounds but no Models in the
        // output, the committed models are not checked.
        if (!fs::exists(out / folder))
            continue;
        for (const fs::path& file : FilesUnder(fs::path(BRISA_ASSETS_DIR) / folder))
            EXPECT_TRUE(fs::exists(out / folder / file))
                << (folder / file) << " is no longer written";
    }
    fs::remove_all(out);
}

INSTANTIATE_TEST_SUITE_P(Scripts, GeneratedMedia, ::testing::Values("gen_sounds", "gen_models"));
