// The shipped runner levels, now layout files of instances, build the very objects and
// values of the levels as they were written out in full before templates could hold
// instances (kept under tests/fixtures/runner/WrittenOutLevels for this comparison).

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "helpers/HierarchyDump.h"
#include "platform/resources/Resources.h"
#include "runner/RunnerTestSupport.h"

using Platform::GameObject;

namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

class LevelLayouts : public ::testing::TestWithParam<const char*> {
protected:
    LevelLayouts() : _previousRoot(Platform::Resources::Root()) {
        RunnerTest::RegisterAll();
        Platform::Resources::SetRoot(BRISA_ASSETS_DIR);
    }
    ~LevelLayouts() override { Platform::Resources::SetRoot(_previousRoot); }

    Platform::ScopedLogCapture log;
    Platform::Engine engine;

private:
    std::filesystem::path _previousRoot;
};

}  // namespace

TEST_P(LevelLayouts, BuildTheObjectsAndValuesOfTheLevelWrittenOut) {
    const std::string name = std::string("Level_") + GetParam();
    GameObject* layout = Platform::Resources::LoadTemplate("Levels/" + name);
    ASSERT_NE(layout, nullptr) << log.Entries().back().message;
    const std::filesystem::path written = std::filesystem::path(BRISA_TEST_FIXTURES) / "runner" /
                                          "WrittenOutLevels" / (name + ".json");
    GameObject* full = Platform::Resources::LoadTemplateFromText(name + ".json", ReadFile(written));
    ASSERT_NE(full, nullptr) << log.Entries().back().message;
    const std::vector<std::string> expected = TestSupport::HierarchyDump::Of(*full);
    EXPECT_GT(expected.size(), 1000u);
    EXPECT_EQ(TestSupport::FirstDifference(expected, TestSupport::HierarchyDump::Of(*layout)), "");
}

INSTANTIATE_TEST_SUITE_P(Assets, LevelLayouts,
                         ::testing::Values("Avenue", "Harbor", "Canyon", "Forest", "Summit"));
