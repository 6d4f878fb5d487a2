/*
 * Feeds hand-made SDL events to an InputTranslator and checks what reaches the engine. Pointer
 * events go through Handle, then a frame is stepped, and the event system is asked which pointers
 * it holds and where. Window, application and key events are checked right after Handle, through
 * the engine's pause and quit state, the behaviour journal or counting hooks. The fixture's view
 * size sets the scale for every expected position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/EngineFixture.h"
#include "platform/sdl/InputTranslator.h"
#include "platform/ui/EventSystem.h"

using Platform::EventSystem;
using Platform::Vector2;
using Platform::Sdl::InputTranslator;

namespace {

// The default device number 0 stands for a real mouse; SDL_TOUCH_MOUSEID in its place marks an
// event that SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window, 0 to 1 with y running down, not in the
// window units that mouse events use.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event Window(Uint8 windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    return event;
}

SDL_Event Key(SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

class SdlInput : public TestSupport::EngineTest {
protected:
    // Members are initialised in the order they are declared, so the event system is already in
    // the scene when the translator is built on the engine.
    SdlInput() : events(engine.AddSystem<EventSystem>(engine.GetScene())), input(engine) {
        // A high-density screen: two drawable pixels per window unit.
        input.SetViewSize({360, 640}, {720, 1280});
    }

    // Where the event system has the pointer after this frame's input, or nothing.
    const Platform::PointerEventData* PointerAfterFrame(int pointer) {
        // The frame has to run between Handle and the lookup, since the tests look at pointers as
        // the event system has them after the frame.
        Step();
        return events.FindPointer(pointer);
    }

    EventSystem& events;
    InputTranslator input;
};

}  // namespace

TEST_F(SdlInput, WindowAndTouchCoordinatesBecomeBottomLeftPixels) {
    // Window y runs down and screen y runs up, so y becomes 1279 - 2 * y: the top row gives 1279,
    // the last row inside the screen, and 639 gives 1. x is just doubled.
    EXPECT_EQ(input.MouseToScreen(0, 0), Vector2(0, 1279));
    EXPECT_EQ(input.MouseToScreen(180, 320), Vector2(360, 639));
    EXPECT_EQ(input.MouseToScreen(0, 639), Vector2(0, 1));
    // Fractions scale by the drawable size: 0.5 * 720 = 360 and (1 - 0.25) * 1280 = 960. At the
    // far edges the plain results 720 and 1280 would lie one pixel outside, so they are held to
    // 719 and 1279.
    EXPECT_EQ(input.TouchToScreen(0.5f, 0.25f), Vector2(360, 960));
    // The far edges stay inside the screen.
    EXPECT_EQ(input.TouchToScreen(1.0f, 0.0f), Vector2(719, 1279));
    EXPECT_EQ(input.TouchToScreen(0.0f, 1.0f), Vector2(0, 0));
}

TEST_F(SdlInput, LeftMouseButtonDrivesTheMousePointer) {
    const int mouse = InputTranslator::kMousePointerId;
    input.Handle(MouseMotion(10, 10));  // no button held: not a pointer
    EXPECT_EQ(PointerAfterFrame(mouse), nullptr);

    // The press at (100, 100) lands at (200, 1279 - 200). The later motion to (150, 120) gives
    // (300, 1279 - 240) and is followed because the button is now held.
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    const auto* down = PointerAfterFrame(mouse);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->pressPosition, Vector2(200, 1079));

    input.Handle(MouseMotion(150, 120));
    const auto* moved = PointerAfterFrame(mouse);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->position, Vector2(300, 1039));

    input.Handle(MouseButton(SDL_MOUSEBUTTONUP, 150, 120));
    EXPECT_EQ(PointerAfterFrame(mouse), nullptr);
}

TEST_F(SdlInput, OtherButtonsAndMouseEventsMadeFromTouchesAreIgnored) {
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT));
    // The touch itself already arrives as finger events, so passing this one on would make a
    // single finger drive two pointers.
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(PointerAfterFrame(InputTranslator::kMousePointerId), nullptr);
    // An up whose down never reached the game is not passed on either.
    input.Handle(MouseButton(SDL_MOUSEBUTTONUP, 5, 5));
    EXPECT_EQ(PointerAfterFrame(InputTranslator::kMousePointerId), nullptr);
}

TEST_F(SdlInput, FingersTakeTheLowestFreePointerNumbers) {
    // SDL's finger ids are arbitrary numbers, while the game sees small ones given in order of
    // arrival: 9001 becomes pointer 0 and 42 becomes pointer 1.
    input.Handle(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f));
    input.Handle(Finger(SDL_FINGERDOWN, 42, 0.75f, 0.5f));
    Step();
    ASSERT_NE(events.FindPointer(0), nullptr);
    ASSERT_NE(events.FindPointer(1), nullptr);
    EXPECT_EQ(events.FindPointer(0)->position, Vector2(180, 640));
    EXPECT_EQ(events.FindPointer(1)->position, Vector2(540, 640));

    // All three events fall in one frame. Finger 42 must keep number 1 although the lower number 0
    // comes free, and finger 7 takes that 0 at once.
    input.Handle(Finger(SDL_FINGERMOTION, 42, 0.75f, 0.25f));
    input.Handle(Finger(SDL_FINGERUP, 9001, 0.25f, 0.5f));
    input.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    Step();
    EXPECT_EQ(events.FindPointer(1)->position, Vector2(540, 960));
    ASSERT_NE(events.FindPointer(0), nullptr) << "the freed number is handed out again";
    // The press position is finger 7's own, 0.5 * 720 = 360, and not the 180 where finger 9001
    // went down, so the number starts a new press.
    EXPECT_EQ(events.FindPointer(0)->pressPosition, Vector2(360, 640));
    EXPECT_EQ(events.FindPointer(2), nullptr);
}

TEST_F(SdlInput, FocusPausesTheApplicationOncePerChange) {
    Create("Listener").AddComponent<TestSupport::SpyBehaviour>(journal, "spy");
    // Empties the journal of what creating the listener wrote, so that only pause calls are
    // compared below.
    TakeJournal();
    input.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    input.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(engine.IsApplicationPaused());
    // The second focus loss adds no call because the engine is already paused. Gaining focus
    // resumes it, and going to the background then pauses it again without any focus event.
    input.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    input.Handle(background);
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"spy.Pause(true)", "spy.Pause(false)", "spy.Pause(true)"}));
}

TEST_F(SdlInput, ClosingTheWindowAsksTheEngineToQuit) {
    input.Handle(Window(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(SdlInput, QuitEventAsksTheEngineToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.Handle(quit);
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(SdlInput, KeysReachTheConsoleBackAndReloadHooks) {
    int toggles = 0;
    int backs = 0;
    int reloads = 0;
    input.SetConsoleToggleHook([&] { ++toggles; });
    input.SetBackHook([&] { ++backs; });
    input.SetReloadHook([&] { ++reloads; });
    // Two different keys share the toggle hook, and so do Escape and the Android back key for the
    // back hook, hence the counts of 2. The letter key at the end must reach none of the hooks.
    input.Handle(Key(SDLK_F1));
    input.Handle(Key(SDLK_BACKQUOTE));
    input.Handle(Key(SDLK_BACKQUOTE, true));  // held down: one toggle only
    input.Handle(Key(SDLK_ESCAPE));
    input.Handle(Key(SDLK_AC_BACK));
    input.Handle(Key(SDLK_F5));
    input.Handle(Key(SDLK_F5, true));
    input.Handle(Key(SDLK_a));
    EXPECT_EQ(toggles, 2);
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(reloads, 1);
}
