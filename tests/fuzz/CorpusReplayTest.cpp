// Replays each fuzz target over its corpus in the normal test suite: the inputs kept under
// tests/fuzz/corpus/<target> (a few seeds, and every input that once crashed a target or
// broke one of its checks) and the shipped assets the fuzz runs start from (templates for
// the template target, data assets for the asset target).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "helpers/FileText.h"
#include "platform/resources/JsonParse.h"

namespace {

namespace fs = std::filesystem;

enum class AssetSeeds { None, Templates, DataAssets };

struct Target {
    const char* name;
    int (*run)(const std::uint8_t*, std::size_t);
    AssetSeeds seeds;
};

void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

// The shipped files a target's fuzz runs are seeded with: templates and scenes have a
// "name" at the top, data assets a "type".
std::vector<fs::path> ShippedSeeds(AssetSeeds seeds) {
    std::vector<fs::path> files;
    if (seeds == AssetSeeds::None)
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(BRISA_ASSETS_DIR)) {
        if (entry.path().extension() != ".json")
            continue;
        nlohmann::json document;
        if (Platform::ParseJson(TestSupport::ReadFileText(entry.path()), document, true).Failed() ||
            !document.is_object())
            continue;
        const char* key = seeds == AssetSeeds::Templates ? "name" : "type";
        if (document.contains(key))
            files.push_back(entry.path());
    }
    return files;
}

class FuzzCorpus : public testing::TestWithParam<Target> {};

TEST_P(FuzzCorpus, EveryInputRunsCleanly) {
    const Target& target = GetParam();
    std::vector<fs::path> inputs = ShippedSeeds(target.seeds);
    const fs::path kept =
        fs::path(BRISA_TEST_FIXTURES).parent_path() / "fuzz" / "corpus" / target.name;
    for (const auto& entry : fs::directory_iterator(kept)) {
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    }
    ASSERT_FALSE(inputs.empty());
    std::string current;
    Brisa::Fuzz::SetFailureHandler(
        [&current](const std::string& message) { ADD_FAILURE() << current << ": " << message; });
    for (const fs::path& input : inputs) {
        current = input.string();
        const std::string bytes = TestSupport::ReadFileText(input);
        target.run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    Brisa::Fuzz::SetFailureHandler(nullptr);
    RecordProperty("inputs", static_cast<int>(inputs.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FuzzCorpus,
    testing::Values(Target{"save", Brisa::Fuzz::SaveRoundTrip, AssetSeeds::None},
                    Target{"template", Brisa::Fuzz::TemplateLoad, AssetSeeds::Templates},
                    Target{"asset", Brisa::Fuzz::DataAssetUse, AssetSeeds::DataAssets},
                    Target{"wav", Brisa::Fuzz::WavDecode, AssetSeeds::None}),
    [](const testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

}  // namespace
