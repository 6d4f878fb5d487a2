/*
 * Checks how the screen size becomes a UI scale factor and how a root canvas is sized from it. The
 * tests set the static Screen state first and then read the factor or the rectangles of a canvas
 * made afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/UiTestSupport.h"

using namespace Platform;
using TestSupport::ExpectRectNear;

class CanvasScaling : public TestSupport::UiTest {};

TEST_F(CanvasScaling, FactorBlendsWidthAndHeightRatios) {
    struct Case {
        int width, height;
        float match, expected;
    };
    // The blend is a geometric one: 2160x1920 has ratios 2 and 1, and match 0.5 gives the square
    // root of 2, not 1.5. Match 0 takes the width ratio alone, match 1 the height ratio.
    const Case cases[] = {
        {1080, 1920, 0.5f, 1},
        {720, 1280, 0.5f, 2.0f / 3},
        {2160, 1920, 0, 2},
        {2160, 1920, 1, 1},
        {2160, 1920, 0.5f, std::sqrt(2.0f)},
        {1080, 960, 0.5f, std::sqrt(0.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        Screen::SetSize(c.width, c.height);
        Screen::SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(Screen::UiScaleFactor(), c.expected, 1e-5f);
    }
}

TEST_F(CanvasScaling, RootCanvasCoversTheScreenInReferenceUnits) {
    Screen::SetSize(720, 1280);
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rect = *canvas.GetRectTransform();
    // 720 / 1080 is 2/3, and dividing the screen size by it gives back 1080x1920.
    EXPECT_EQ(rect.GetRect().size(), Vector2(1080, 1920));
    ExpectRectNear(rect.GetScreenRect(), {0, 0, 720, 1280});
    ExpectRectNear(rect.GetCanvasRect(), {0, 0, 1080, 1920});

    Screen::SetSize(0, 100);
    EXPECT_TRUE(log.Contains(LogType::Error, "Screen::SetSize"));
    EXPECT_EQ(Screen::Width(), 720) << "a bad size is refused";
}

TEST_F(CanvasScaling, CanvasOnAPlainTransformIsReported) {
    // Create makes an object with a plain transform, so the canvas has no rectangle to fit and
    // logs an error.
    Create("NotUi").AddComponent<Canvas>();
    EXPECT_TRUE(log.Contains(LogType::Error, "needs a RectTransform"));
}
