// The shipped drag levels, now layout files of template instances, build the very objects
// and values of the levels as they were written out in full before, and the drag-car
// models, now with enumerations by name, those they built with numbers (the earlier files
// are kept under tests/fixtures/drag/WrittenOut for this comparison).

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/GameBoot.h"
#include "helpers/HierarchyDump.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

using Platform::GameObject;

namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

class DragLevelLayouts : public ::testing::TestWithParam<const char*> {
protected:
    DragLevelLayouts() : _previousRoot(Platform::Resources::Root()) {
        Brisa::App::RegisterGameComponents();
        Platform::Resources::SetRoot(BRISA_ASSETS_DIR);
    }
    ~DragLevelLayouts() override { Platform::Resources::SetRoot(_previousRoot); }

    Platform::ScopedLogCapture log;
    Platform::Engine engine;

private:
    std::filesystem::path _previousRoot;
};

}  // namespace

TEST_P(DragLevelLayouts, BuildTheObjectsAndValuesOfTheFileWrittenOutBefore) {
    const std::string path = GetParam();
    GameObject* now = Platform::Resources::LoadTemplate(path);
    ASSERT_NE(now, nullptr) << log.Entries().back().message;
    const std::filesystem::path written =
        std::filesystem::path(BRISA_TEST_FIXTURES) / "drag" / "WrittenOut" / (path + ".json");
    GameObject* before =
        Platform::Resources::LoadTemplateFromText(path + ".json", ReadFile(written));
    ASSERT_NE(before, nullptr) << log.Entries().back().message;
    const std::vector<std::string> expected = TestSupport::HierarchyDump::Of(*before);
    EXPECT_GT(expected.size(), 100u);
    EXPECT_EQ(TestSupport::FirstDifference(expected, TestSupport::HierarchyDump::Of(*now)), "");
}

INSTANTIATE_TEST_SUITE_P(
    Assets, DragLevelLayouts,
    ::testing::Values("Levels/DragLevels/Level_Sunset", "Levels/DragLevels/Level_Coast",
                      "Levels/DragLevels/Level_Night", "DragCars/DragCar_1", "DragCars/DragCar_2",
                      "DragCars/DragCar_3", "DragCars/DragCar_4", "DragCars/DragCar_5",
                      "DragCars/DragCar_6", "DragCars/DragCar_7", "DragCars/DragCar_8",
                      "DragCars/DragCar_9", "DragCars/DragCar_10"));
