/*
 * Plays one-finger gestures through a real event system and checks what the floating joystick
 * shows and reports. The helpers send a pointer event and then step the engine, so the assertions
 * after them see the state once the event has been handled. Fingers and the background's centre
 * are given in screen pixels, handle positions in canvas units, hence the factor of 2/3 between
 * them. The tests share one level-start event, which has to be emptied after each test because
 * handlers left in it would reach into the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "flow/input/FloatingJoystick.h"
#include "flow/input/JoystickTestSupport.h"
#include "helpers/EngineFixture.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Ui.h"

using namespace Platform;
using Brisa::Game::FloatingJoystick;

namespace {

// Like the level's own notification, it outlives every engine.
TillerUtils::Event<> levelStarted;

// A full-screen joystick area on a canvas, with a 200x200 background and an 80x80 handle.
// The default 720x1280 screen scales the canvas by 2/3, so the background is 133.3 screen
// pixels wide: a finger 33.3 pixels right of its centre is half-way out (input 0.5), and
// the handle then sits 50 canvas units right of the centre.
class FloatingJoystickTest : public TestSupport::EngineTest {
protected:
    static constexpr float kHalfWay = 100.0f / 3.0f;

    // The event is handed over before the joystick is built, so it is in place when the joystick
    // is first enabled. The closing step runs the first frame, after which the background is
    // expected to be hidden.
    void SetUp() override {
        FloatingJoystick::ListenForLevelStarts(&levelStarted);
        _events = &engine.AddSystem<EventSystem>(engine.GetScene());
        const TestSupport::ScreenJoystick made = TestSupport::MakeScreenJoystick();
        joystick = made.joystick;
        background = made.background;
        handle = made.handle;
        Step();
    }
    // Both the registration and the event outlive the fixture, so the class lets go of the event
    // first and then its handlers are dropped.
    void TearDown() override {
        FloatingJoystick::ListenForLevelStarts(nullptr);
        levelStarted.Clear();
    }

    void Press(float x, float y) {
        _events->PointerDown(0, {x, y});
        Step();
    }
    void Move(float x, float y) {
        _events->PointerMove(0, {x, y});
        Step();
    }
    void Release(float x, float y) {
        _events->PointerUp(0, {x, y});
        Step();
    }
    bool Shown() const { return background->GetGameObject().ActiveSelf(); }

    FloatingJoystick* joystick = nullptr;
    RectTransform* background = nullptr;
    RectTransform* handle = nullptr;

private:
    EventSystem* _events = nullptr;
};

// The tolerance absorbs float rounding: a third, as in kHalfWay, has no exact float value.
void ExpectNear(const Vector2& actual, const Vector2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_F(FloatingJoystickTest, AppearsUnderThePressFollowsTheFingerAndHidesOnRelease) {
    EXPECT_FALSE(Shown()) << "hidden after the first frame";

    Press(200, 300);
    ASSERT_TRUE(Shown());
    ExpectNear(background->GetScreenRect().Center(), {200, 300});
    ExpectNear(joystick->Direction(), {0, 0});

    Move(200 + kHalfWay, 300);
    ExpectNear(joystick->Direction(), {0.5f, 0});
    ExpectNear(handle->AnchoredPosition(), {50, 0});

    Move(200, 100);  // far below: cut to length 1
    ExpectNear(joystick->Direction(), {0, -1});
    // The finger is 200 pixels below the press and the background reaches 66.7 pixels from its
    // centre, so the uncut input would be -3. Cut to -1, it puts the handle 100 canvas units down,
    // half the background's 200.
    ExpectNear(handle->AnchoredPosition(), {0, -100});

    Release(200, 100);
    EXPECT_FALSE(Shown());
    ExpectNear(joystick->Direction(), {0, 0});
    ExpectNear(handle->AnchoredPosition(), {0, 0});
}

TEST_F(FloatingJoystickTest, SwitchedOffItStaysHiddenUntilALevelStartOrToggleOn) {
    struct Case {
        const char* wakeUp;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"level start", [] { levelStarted.Invoke(); }},
        {"Toggle(true)", [this] { joystick->Toggle(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wakeUp);
        joystick->Toggle(false);
        Press(300, 400);
        // On an active joystick these 50 pixels would give 50 / 66.7 = 0.75, so a zero direction
        // shows that the gesture was ignored.
        Move(350, 400);
        EXPECT_FALSE(Shown());
        ExpectNear(joystick->Direction(), {0, 0});
        Release(350, 400);

        c.run();
        EXPECT_TRUE(joystick->IsActive());
        Press(300, 400);
        EXPECT_TRUE(Shown());
        Release(300, 400);
    }
}

TEST_F(FloatingJoystickTest, ToggleOffMidDragKeepsTheInputUntilTheRelease) {
    Press(200, 300);
    Move(200 + kHalfWay, 300);
    joystick->Toggle(false);
    EXPECT_FALSE(Shown());

    // The finger is now 200 pixels out, which would read as 1 if the drag were still followed. The
    // direction keeps the 0.5 from before the switch-off.
    Move(400, 300);
    ExpectNear(joystick->Direction(), {0.5f, 0});
    Release(400, 300);
    ExpectNear(joystick->Direction(), {0, 0});
}

TEST_F(FloatingJoystickTest, ListensToLevelStartsWhileEnabledOnly) {
    // Switched off first, so that IsActive() tells whether a level start got through to the
    // joystick.
    joystick->Toggle(false);
    joystick->SetEnabled(false);
    levelStarted.Invoke();
    EXPECT_FALSE(joystick->IsActive());
    EXPECT_EQ(levelStarted.Count(), 0);

    joystick->SetEnabled(true);
    EXPECT_EQ(levelStarted.Count(), 1);
    levelStarted.Invoke();
    EXPECT_TRUE(joystick->IsActive());

    Destroy(joystick->GetGameObject());
    Step();
    EXPECT_EQ(levelStarted.Count(), 0);
}

}  // namespace
