#include <gtest/gtest.h>

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "helpers/RunBinary.h"

using TestSupport::RunBrisa;

namespace {

// A display-less window on Mesa and a sound device that plays to nowhere. Leak checking
// is off in the child: Mesa's driver keeps allocations it never frees and is unloaded
// before the report, so they cannot be told apart by name there (the in-process renderer
// tests keep leak checking on).
const std::string kOffscreen =
    "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0";

// The demo camera's sky.
constexpr int kSky[3] = {135, 191, 237};

struct Png {
    int width = 0;
    int height = 0;
    unsigned char* pixels = nullptr;  // RGBA, top row first

    explicit Png(const std::filesystem::path& file) {
        int channels = 0;
        pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    }
    ~Png() { stbi_image_free(pixels); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;

    const unsigned char* At(int x, int y) const { return pixels + (y * width + x) * 4; }

    // How far the mean colour of rows [top, bottom) is from `rgb` (largest channel gap).
    double MeanDistance(int top, int bottom, const int (&rgb)[3]) const {
        double sums[3] = {};
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    sums[c] += At(x, y)[c];
        double count = static_cast<double>(bottom - top) * width;
        double distance = 0;
        for (int c = 0; c < 3; ++c)
            distance = std::max(distance, std::abs(sums[c] / count - rgb[c]));
        return distance;
    }

    // Distinct colours, each channel coarsened to 16 levels so that edge blending does
    // not count.
    int CoarseColours() const {
        std::set<int> colours;
        for (int i = 0; i < width * height; ++i) {
            const unsigned char* p = pixels + i * 4;
            colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
        }
        return static_cast<int>(colours.size());
    }
};

class FrontEndOffscreen : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test: ctest runs the tests of this suite side by side.
        dir = std::filesystem::temp_directory_path() /
              ("brisa-front-end-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string DataDir() const { return " --data-dir " + (dir / "data").string(); }

    std::filesystem::path dir;
};

}  // namespace

TEST_F(FrontEndOffscreen, DemoSceneScreenshotShowsTheWorldAndTheHud) {
    auto shot = dir / "demo.png";
    auto result = RunBrisa(
        "--demo --frames 30 --report-frame-times --screenshot " + shot.string() + DataDir(),
        kOffscreen);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("ran 30 frames in a window"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("frame times over 30 frames: median"), std::string::npos)
        << result.output;

    Png png(shot);
    ASSERT_NE(png.pixels, nullptr) << stbi_failure_reason();
    EXPECT_EQ(png.width, 720);
    EXPECT_EQ(png.height, 1280);
    EXPECT_GE(png.CoarseColours(), 12) << "a blank or nearly blank frame";
    // The sky between the HUD and the horizon is the camera's clear colour...
    EXPECT_LT(png.MeanDistance(160, 300, kSky), 4.0);
    // ...and the HUD strip along the top is not.
    EXPECT_GT(png.MeanDistance(0, 120, kSky), 40.0);
}

TEST_F(FrontEndOffscreen, ConsoleOpensOverTheGame) {
    auto plain = dir / "plain.png";
    auto console = dir / "console.png";
    ASSERT_EQ(RunBrisa("--demo --frames 2 --screenshot " + plain.string() + DataDir(), kOffscreen)
                  .exitCode,
              0);
    auto result = RunBrisa(
        "--demo --frames 2 --console --screenshot " + console.string() + DataDir(), kOffscreen);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    Png without(plain);
    Png with(console);
    ASSERT_NE(without.pixels, nullptr);
    ASSERT_NE(with.pixels, nullptr);
    // The console window covers the sky in the upper part of the screen.
    EXPECT_LT(without.MeanDistance(160, 300, kSky), 4.0);
    EXPECT_GT(with.MeanDistance(160, 300, kSky), 40.0);
}

TEST_F(FrontEndOffscreen, AutoplayedFirstLevelDrawsTheTrackUnderTheHud) {
    auto shot = dir / "level1.png";
    auto result =
        RunBrisa("--autoplay --frames 240 --screenshot " + shot.string() + DataDir(), kOffscreen);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("with the game"), std::string::npos) << result.output;

    Png png(shot);
    ASSERT_NE(png.pixels, nullptr) << stbi_failure_reason();
    EXPECT_EQ(png.width, 720);
    EXPECT_EQ(png.height, 1280);
    EXPECT_GE(png.CoarseColours(), 6) << "a blank or nearly blank frame";
    // The top corner shows the camera's clear colour; the level label at the left of the
    // HUD's top strip does not.
    const unsigned char* corner = png.At(4, 4);
    const int clear[3] = {corner[0], corner[1], corner[2]};
    double hud = 0;
    for (int y = 70; y < 115; ++y) {
        for (int x = 32; x < 200; ++x) {
            const unsigned char* p = png.At(x, y);
            for (int c = 0; c < 3; ++c)
                hud += std::abs(p[c] - clear[c]);
        }
    }
    EXPECT_GT(hud / (45.0 * 168.0), 10.0) << "the HUD's level label is missing";
    // The world is drawn below the HUD (the track covers most of the lower half; one
    // loaded run showed less of it, so only "not just the clear colour" is asserted).
    EXPECT_GT(png.MeanDistance(700, 1100, clear), 10.0);
}

namespace {

// Pixels of rows [top, bottom) within `tolerance` of `rgb` on every channel.
int CountNear(const Png& png, int top, int bottom, const int (&rgb)[3], int tolerance = 14) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < png.width; ++x) {
            const unsigned char* p = png.At(x, y);
            bool near = true;
            for (int c = 0; c < 3; ++c)
                near = near && std::abs(p[c] - rgb[c]) <= tolerance;
            count += near ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

// A save at level 10, where the drag race opens: the autoplay presses the drag-race button,
// taps to start, and 600 fixed frames later the race is on. The last frame shows the gauge
// (its perfect zone and its late zone) low on the screen and the progress bar up top.
TEST_F(FrontEndOffscreen, AutoplayedDragRaceShowsTheGaugeAndTheProgressBar) {
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / "prefs.json")
        << R"({"format": 1, "entries": {"PlayerLevel": {"int": 10}}})";
    auto shot = dir / "race.png";
    auto result =
        RunBrisa("--autoplay --fixed-step --frames 600 --screenshot " + shot.string() + DataDir(),
                 kOffscreen);
    ASSERT_EQ(result.exitCode, 0) << result.output;

    Png png(shot);
    ASSERT_NE(png.pixels, nullptr) << stbi_failure_reason();
    ASSERT_EQ(png.height, 1280);
    // The gauge's scale: early (grey), good (light blue) and late (amber) stretches.
    const int earlyZone[3] = {144, 164, 174};
    const int goodZone[3] = {120, 180, 240};
    const int lateZone[3] = {251, 140, 0};
    const int playerBlue[3] = {30, 136, 229};
    const int gaugeTop = png.height * 3 / 4 - 80;
    for (const auto* zone : {&earlyZone, &goodZone, &lateZone})
        EXPECT_GT(CountNear(png, gaugeTop, png.height, *zone), 1500)
            << "the gauge's scale is missing";
    EXPECT_GT(CountNear(png, 200, 320, playerBlue), 150) << "the player's progress is missing";
    EXPECT_GE(png.CoarseColours(), 12) << "the strip and both cars make a busy frame";
}

TEST_F(FrontEndOffscreen, TheCarOnTheStartLineCastsAShadowOnTheRoad) {
    // Without input the car waits at the start, straight, the camera on it.
    auto shot = dir / "start.png";
    auto result =
        RunBrisa("--fixed-step --frames 60 --screenshot " + shot.string() + DataDir(), kOffscreen);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    Png png(shot);
    ASSERT_NE(png.pixels, nullptr) << stbi_failure_reason();

    // The car's red paint, above the start screen's upgrade cards and buttons (the lower
    // third, where icons have red in them too).
    int left = png.width, right = -1, bottom = -1;
    for (int y = 0; y < png.height * 2 / 3; ++y) {
        for (int x = 0; x < png.width; ++x) {
            const unsigned char* p = png.At(x, y);
            if (p[0] > 150 && p[1] < 80 && p[2] < 80) {
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(right - left, 40) << "no car found";
    // Road pixels in the rows just under the paint, under the car and well to its side
    // (where there is more room). A pixel counts as road when its colour has the road's own
    // proportions (a shadow only darkens it), which the car's tyres, rims and bumper do not.
    const bool besideRight = png.width - right > left;
    const int besideFrom = besideRight ? right + 40 : 0;
    const int besideTo = besideRight ? png.width : left - 40;
    const unsigned char* plain =
        png.At((besideFrom + besideTo) / 2, std::min(png.height - 1, bottom + 20));
    const double roadRed = plain[0] / static_cast<double>(plain[2]);
    const double roadGreen = plain[1] / static_cast<double>(plain[2]);
    auto meanRoad = [&](int y, int x0, int x1, int& count) {
        double sum = 0;
        count = 0;
        for (int x = std::max(0, x0); x < std::min(png.width, x1); ++x) {
            const unsigned char* p = png.At(x, y);
            if (p[0] + p[1] + p[2] < 60)
                continue;
            double red = p[0] / static_cast<double>(p[2]);
            double green = p[1] / static_cast<double>(p[2]);
            if (std::abs(red - roadRed) < 0.05 && std::abs(green - roadGreen) < 0.05) {
                sum += p[0] + p[1] + p[2];
                ++count;
            }
        }
        return count ? sum / count : 0.0;
    };
    // The darkest of those rows, against the road beside it.
    double darkest = 1.0;
    for (int y = bottom + 1; y < std::min(png.height, bottom + 46); ++y) {
        int under = 0, aside = 0;
        double beneath = meanRoad(y, left, right + 1, under);
        double beside = meanRoad(y, besideFrom, besideTo, aside);
        if (under >= 40 && aside >= 40)
            darkest = std::min(darkest, beneath / beside);
    }
    EXPECT_LT(darkest, 0.8) << "the road beneath the car is no darker than beside it (" << darkest
                            << " of its brightness)";
}
