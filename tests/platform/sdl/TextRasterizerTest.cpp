/*
 * Renders short texts with TextRasterizer and checks the resulting pixels, block sizes and logged
 * errors. Exact glyph shapes are not compared, so the expectations are relations: larger, bolder
 * or wrapped text against plain text. Measure reads colour and coverage from an image, and the
 * fixture gives each test its own rasterizer with the two bundled faces.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/sdl/TextRasterizer.h"

using Platform::LogType;
using Platform::ScopedLogCapture;
using namespace Platform::Sdl;

namespace {

const std::filesystem::path kFonts = std::filesystem::path(BRISA_ASSETS_DIR) / "fonts";

// A wrap width of 0 means no wrapping, so the text breaks only at its own newlines.
TextStyle Style(int pixels, bool bold = false, int wrap = 0) {
    TextStyle style;
    style.pixelSize = pixels;
    style.bold = bold;
    style.wrapWidth = wrap;
    return style;
}

struct Coverage {
    int covered = 0;       // pixels with some alpha
    bool allWhite = true;  // every covered pixel is white
};

// Fully transparent pixels are skipped and their colour is not checked. An image without any
// covered pixel still reports allWhite as true, so check covered as well.
Coverage Measure(const RgbaImage& image) {
    Coverage coverage;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto* pixel = image.Pixel(x, y);
            if (pixel[3] == 0)
                continue;
            ++coverage.covered;
            coverage.allWhite =
                coverage.allWhite && pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255;
        }
    }
    return coverage;
}

class SdlText : public ::testing::Test {
protected:
    TextRasterizer text{kFonts / "DejaVuSans.ttf", kFonts / "DejaVuSans-Bold.ttf"};
};

}  // namespace

TEST_F(SdlText, DrawsWhiteGlyphsWhoseCoverageIsTheAlpha) {
    ASSERT_TRUE(text.ok());
    RgbaImage image = text.Render("Brisa", Style(32));
    ASSERT_FALSE(image.empty());
    EXPECT_GT(image.width, image.height);
    EXPECT_GE(image.height, 32);
    Coverage coverage = Measure(image);
    EXPECT_GT(coverage.covered, 100);
    // Some pixels must stay transparent; a filled rectangle would pass the other checks.
    EXPECT_LT(coverage.covered, image.width * image.height);
    EXPECT_TRUE(coverage.allWhite);
}

TEST_F(SdlText, SizeBoldnessAndWrappingShapeTheBlock) {
    RgbaImage small = text.Render("Brisa", Style(20));
    RgbaImage large = text.Render("Brisa", Style(40));
    // Doubling the pixel size should about double the width; asking for one and a half times
    // leaves room for rounding.
    EXPECT_GT(large.width, small.width * 3 / 2);
    EXPECT_GT(text.Render("Brisa", Style(40, true)).width, large.width);

    int line = text.LineHeight(Style(20));
    RgbaImage oneLine = text.Render("one two three four", Style(20));
    // Half the width of the unwrapped line cannot hold the whole text, so it must take at least
    // two lines.
    RgbaImage wrapped = text.Render("one two three four", Style(20, false, oneLine.width / 2));
    EXPECT_LE(wrapped.width, oneLine.width / 2);
    EXPECT_GE(wrapped.height, 2 * line);
    EXPECT_GE(text.Render("one\ntwo", Style(20)).height, 2 * line);
}

TEST_F(SdlText, AMissingFaceFallsBackToTheDefaultOnceReported) {
    ScopedLogCapture log;
    TextStyle style = Style(24);
    style.font = kFonts / "NoSuchFont.ttf";
    // Equal widths show that the default face was used. The second render with the same missing
    // font must not log again, so the count stays at 1.
    EXPECT_EQ(text.Render("Brisa", style).width, text.Render("Brisa", Style(24)).width);
    text.Render("again", style);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(text.Render("", Style(24)).empty());
}

TEST(SdlTextWithoutFonts, RendersNothingAndSaysWhy) {
    ScopedLogCapture log;
    // The capture is already running, so errors logged while the rasterizer is being built are
    // caught too.
    TextRasterizer missing(kFonts / "missing.ttf", kFonts / "missing-bold.ttf");
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.Render("Brisa", Style(24)).empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "missing.ttf"));
}
