// The joystick hand in a real window (Mesa's offscreen software renderer): drawn over the
// first level of a fresh save, absent once the save says the joystick tutorial is done.

#include <gtest/gtest.h>

#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "helpers/RunBinary.h"

namespace {

const std::string kOffscreen =
    "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0";
// The hand sprite's skin tone; nothing else in the first level is drawn in it.
constexpr int kSkin[3] = {255, 222, 186};

// Pixels of the screenshot within a few steps of the skin tone.
int SkinPixels(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    if (!pixels)
        return -1;
    int count = 0;
    for (int i = 0; i < width * height; ++i) {
        const unsigned char* p = pixels + i * 4;
        bool close = true;
        for (int c = 0; c < 3; ++c)
            close = close && std::abs(p[c] - kSkin[c]) <= 6;
        count += close ? 1 : 0;
    }
    stbi_image_free(pixels);
    return count;
}

class TutorialHandOffscreen : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("brisa-tutorial-hand-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Two seconds of the first level without input, and its last frame.
    int RunAndCountSkin(const std::string& name) {
        const auto shot = dir / (name + ".png");
        auto result =
            TestSupport::RunBrisa("--frames 120 --fixed-step --screenshot " + shot.string() +
                                      " --data-dir " + (dir / "data").string(),
                                  kOffscreen);
        EXPECT_EQ(result.exitCode, 0) << result.output;
        return SkinPixels(shot);
    }

    std::filesystem::path dir;
};

TEST_F(TutorialHandOffscreen, FreshSaveShowsTheJoystickHandAndADoneOneDoesNot) {
    EXPECT_GT(RunAndCountSkin("fresh"), 2000) << "no hand over the first level";

    std::ofstream(dir / "data" / "prefs.json")
        << R"({"format":1,"entries":{"TutorialSaveData":{"string":)"
        << R"("{\"Sequences\":[{\"Id\":1,\"IsCompleted\":true,\"ActiveStepIndex\":0}]}"}}})";
    EXPECT_LT(RunAndCountSkin("done"), 50) << "a hand although the tutorial is done";
}

}  // namespace
