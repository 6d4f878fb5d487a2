#include <gtest/gtest.h>

#include "platform/sdl/SdlWindow.h"

using Platform::Sdl::FitInside;

TEST(SdlWindow, PortraitWindowShrinksToTheDisplayKeepingItsShape) {
    struct Case {
        glm::ivec2 available;
        glm::ivec2 expected;
    };
    const Case cases[] = {
        {{1920, 1080}, {607, 1080}},  // a landscape monitor: limited by its height
        {{2000, 3000}, {720, 1280}},  // room enough: as asked
        {{360, 2000}, {360, 640}},    // a narrow display: limited by its width
        {{720, 1280}, {720, 1280}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(FitInside({720, 1280}, test.available), test.expected)
            << test.available.x << "x" << test.available.y;
}
