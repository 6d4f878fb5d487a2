/*
 * Checks row flipping, PNG saving and loading, and error reporting on images held in memory.
 * Numbered builds pictures whose pixels tell their own column and row, so a moved or damaged pixel
 * shows up as a wrong number. The file tests write with SavePng and read back with LoadImageFile,
 * or capture the log while both fail.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/sdl/ImageIo.h"

using Platform::LogType;
using Platform::ScopedLogCapture;
using namespace Platform::Sdl;

namespace {

// Every pixel differs: red counts columns, green rows, blue and alpha are fixed.
RgbaImage Numbered(int width, int height) {
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            auto* pixel = image.Pixel(x, y);
            // The cast to a byte wraps at 256, so pixels stay distinct only in images of at most
            // 256 columns and rows.
            pixel[0] = static_cast<std::uint8_t>(x);
            pixel[1] = static_cast<std::uint8_t>(y);
            pixel[2] = 7;
            pixel[3] = 255;
        }
    }
    return image;
}

}  // namespace

TEST(SdlImageIo, FlippingReversesTheRows) {
    // One row has nothing to swap, four rows swap in pairs, and five leave the middle row in
    // place. At height 4, row 0 must then hold 3.
    for (int height : {1, 4, 5}) {
        RgbaImage image = Numbered(3, height);
        FlipRows(image);
        for (int y = 0; y < height; ++y) {
            EXPECT_EQ(image.Pixel(2, y)[1], height - 1 - y) << "height " << height;
            EXPECT_EQ(image.Pixel(2, y)[0], 2);
        }
    }
}

TEST(SdlImageIo, PngFilesKeepEveryPixel) {
    auto file = std::filesystem::temp_directory_path() / "brisa-sdl-image-io.png";
    RgbaImage image = Numbered(17, 9);
    ASSERT_TRUE(SavePng(file, image));
    auto loaded = LoadImageFile(file);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->width, 17);
    EXPECT_EQ(loaded->height, 9);
    EXPECT_EQ(loaded->pixels, image.pixels);
    std::filesystem::remove(file);
}

TEST(SdlImageIo, FailuresAreReportedWithTheFileName) {
    ScopedLogCapture log;
    EXPECT_FALSE(LoadImageFile("/nonexistent/sprite.png").has_value());
    EXPECT_FALSE(SavePng("/nonexistent/dir/shot.png", Numbered(2, 2)));
    EXPECT_FALSE(SavePng("/tmp/empty.png", RgbaImage()));
    EXPECT_TRUE(log.Contains(LogType::Error, "/nonexistent/sprite.png"));
    EXPECT_TRUE(log.Contains(LogType::Error, "/nonexistent/dir/shot.png"));
    // One error for each of the three failed calls; the empty image's message is checked by this
    // count alone.
    EXPECT_EQ(log.Count(LogType::Error), 3);
}
