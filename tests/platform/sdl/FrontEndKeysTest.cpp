// Keys the front-end handles itself, on a real window of the offscreen driver.

#include <gtest/gtest.h>

#include <SDL.h>

#include "helpers/EngineFixture.h"
#include "platform/sdl/OffscreenGl.h"
#include "platform/ui/Screen.h"

namespace {

// Puts a key press on SDL's own event queue, where it waits until PumpEvents runs. The zeroed
// event leaves the repeat flag at 0, so it counts as a fresh press.
void PressKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

class SdlFrontEndKeys : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // A skip here keeps the test body from running, but TearDown still runs, with frontEnd
        // null.
        frontEnd = TestSupport::OpenOffscreenFrontEnd(engine, 360, 640);
        if (!frontEnd)
            GTEST_SKIP() << "no offscreen OpenGL on this machine";
    }
    void TearDown() override {
        frontEnd.reset();
        Platform::Screen::ResetToDefaults();
    }

    std::unique_ptr<Platform::Sdl::FrontEnd> frontEnd;
};

}  // namespace

TEST_F(SdlFrontEndKeys, F5ReloadsAndOpensTheConsoleWhenTheReloadFails) {
    // Success has to come first: both rounds share one front-end, and nothing here closes the
    // console that the failed reload opens.
    for (bool succeeds : {true, false}) {
        int reloads = 0;
        frontEnd->SetReloadHandler([&] {
            ++reloads;
            return succeeds;
        });
        PressKey(SDLK_F5);
        frontEnd->PumpEvents();
        EXPECT_EQ(reloads, 1);
        EXPECT_EQ(frontEnd->IsConsoleOpen(), !succeeds) << "reload succeeds: " << succeeds;
    }
}
