/*
 * Sends pointer gestures through the event system to a full-screen catcher and checks which
 * notifications the input controller raises, in which order and at which positions. The fixture
 * turns each notification into one line of text, so comparing the whole list also catches one that
 * is missing, doubled or out of order. The notifications belong to the class and not to a
 * controller object, so they outlive the engine and the handlers must be removed by token. The
 * last test builds the same objects from scene text instead of by calls.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "flow/input/FloatingJoystick.h"
#include "flow/input/InputController.h"
#include "flow/input/RaycastCatcher.h"
#include "helpers/EngineFixture.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Ui.h"

using namespace Platform;
using Brisa::Game::FloatingJoystick;
using Brisa::Game::InputController;
using Brisa::Game::RaycastCatcher;

namespace {

// Drives the real event system through a full-screen catcher and journals every input
// notification as text.
class InputControllerTest : public TestSupport::EngineTest {
protected:
    // The catcher lives on the canvas and the controller on an object of its own, with
    // SetRaycastCatcher as the link between them. That lets a test destroy the controller and keep
    // the catcher.
    void SetUp() override {
        _events = &engine.AddSystem<EventSystem>(engine.GetScene());
        Canvas& canvas = Ui::CreateCanvas();
        Image& catcher = RaycastCatcher::CreateFullScreen(canvas.GetTransform());
        controller = &Create("Input").AddComponent<InputController>();
        controller->SetRaycastCatcher(&catcher);
        Listen();
        Step();
    }
    // The handlers capture this fixture, so one left behind would write into a destroyed object.
    // The indices must match those in Listen().
    void TearDown() override {
        InputController::PointerDown.Remove(_tokens[0]);
        InputController::PointerUp.Remove(_tokens[1]);
        InputController::DragBegin.Remove(_tokens[2]);
        InputController::Dragging.Remove(_tokens[3]);
        InputController::DragEnd.Remove(_tokens[4]);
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
    // The first move, 30 pixels, is enough to start a drag. The second changes both coordinates,
    // so a stale position would show in the journal.
    void Gesture() {
        Press(100, 200);
        Move(100, 230);
        Move(140, 260);
        Release(140, 260);
    }

    InputController* controller = nullptr;
    std::vector<std::string> received;

private:
    void Listen() {
        // Builds one handler per notification name. The inner lambda copies the name pointer,
        // which stays valid after Listen() returns because the names are string literals.
        auto record = [this](const char* name) {
            return [this, name](Vector3 p) {
                received.push_back(fmt::format("{}({},{},{})", name, p.x, p.y, p.z));
            };
        };
        // PointerDown carries no position, so it cannot use record().
        _tokens[0] =
            InputController::PointerDown.Add([this] { received.push_back("PointerDown"); });
        _tokens[1] = InputController::PointerUp.Add(record("PointerUp"));
        _tokens[2] = InputController::DragBegin.Add(record("DragBegin"));
        _tokens[3] = InputController::Dragging.Add(record("Dragging"));
        _tokens[4] = InputController::DragEnd.Add(record("DragEnd"));
    }

    EventSystem* _events = nullptr;
    TillerUtils::EventToken _tokens[5] = {};
};

TEST_F(InputControllerTest, NotificationsCarryThePointersScreenPosition) {
    // The first move raises DragBegin and Dragging at the same point, and the release raises
    // PointerUp before DragEnd. The expected text relies on whole floats being printed without a
    // decimal point.
    Gesture();
    EXPECT_EQ(received, (std::vector<std::string>{
                            "PointerDown",
                            "DragBegin(100,230,0)",
                            "Dragging(100,230,0)",
                            "Dragging(140,260,0)",
                            "PointerUp(140,260,0)",
                            "DragEnd(140,260,0)",
                        }));
}

TEST_F(InputControllerTest, TheCatcherCoversTheWholeScreen) {
    // The four corner pixels and the centre of a 720 x 1280 screen; the last column is 719 and the
    // last row 1279.
    const Vector2 points[] = {{0, 0}, {719, 0}, {0, 1279}, {719, 1279}, {360, 640}};
    for (const Vector2& point : points) {
        SCOPED_TRACE(fmt::format("{},{}", point.x, point.y));
        // The journal keeps growing within a test, so it is emptied to compare each point alone.
        // No move is sent, hence no drag lines are expected.
        received.clear();
        Press(point.x, point.y);
        Release(point.x, point.y);
        EXPECT_EQ(received, (std::vector<std::string>{
                                "PointerDown",
                                fmt::format("PointerUp({},{},0)", point.x, point.y),
                            }));
    }
}

TEST_F(InputControllerTest, InputOffDropsEveryNotificationPointerUpIncluded) {
    controller->Toggle(false);
    EXPECT_FALSE(controller->IsActive());
    Gesture();
    EXPECT_TRUE(received.empty());

    // The ignored gesture is complete before input comes back on. The list below therefore also
    // shows that nothing dropped is delivered late.
    controller->Toggle(true);
    Press(10, 10);
    Release(10, 10);
    EXPECT_EQ(received, (std::vector<std::string>{"PointerDown", "PointerUp(10,10,0)"}));
}

TEST_F(InputControllerTest, ADragGoingOnAfterToggleOffRaisesNothingMore) {
    Press(100, 200);
    Move(100, 230);
    // Switching off in mid-drag also drops the PointerUp and DragEnd, so a listener that got
    // DragBegin cannot count on a matching end.
    controller->Toggle(false);
    Move(140, 260);
    Move(150, 270);
    Release(150, 270);
    EXPECT_EQ(received, (std::vector<std::string>{
                            "PointerDown",
                            "DragBegin(100,230,0)",
                            "Dragging(100,230,0)",
                        }));
}

TEST_F(InputControllerTest, ToggleReachesTheFloatingJoystick) {
    // A joystick without background or handle is enough, since only its active flag is read.
    auto& joystick = Ui::CreateObject("Joystick").AddComponent<FloatingJoystick>();
    controller->SetFloatingJoystick(&joystick);
    EXPECT_EQ(controller->GetFloatingJoystick(), &joystick);

    controller->Toggle(false);
    EXPECT_FALSE(joystick.IsActive());
    controller->Toggle(true);
    EXPECT_TRUE(joystick.IsActive());
}

TEST_F(InputControllerTest, ACatcherWhoseControllerIsGoneForwardsNothing) {
    Destroy(controller->GetGameObject());
    // The step lets the destruction take effect before the gesture starts.
    Step();
    Gesture();
    EXPECT_TRUE(received.empty());
}

// A scene file links the catcher and sets the multi-touch switch, which reaches the event
// system when the controller is created.
TEST(InputControllerFromData, AppliesMultiTouchAndLinksTheCatcher) {
    struct Case {
        const char* multiTouchField;
        bool expected;
    };
    // Without the field the switch is expected to be off, so the first case covers the default and
    // the second the value read from the text.
    const Case cases[] = {{"", false}, {R"(, "_multiTouchEnabled": true)", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiTouchField);
        ScopedLogCapture log;
        Engine engine;
        auto& events = engine.AddSystem<EventSystem>(engine.GetScene());
        // Starts from the opposite of the expected value, so the check passes only if creating the
        // controller really writes the switch, in the off case too.
        events.SetMultiTouchEnabled(!c.expected);
        // Doubled braces come out of fmt as single ones; the one plain {} takes the multi-touch
        // field, which brings its own leading comma.
        std::string text = fmt::format(R"({{
            "name": "Input",
            "components": [{{"type": "InputController",
                             "fields": {{"_raycastCatcher": {{"object": "Canvas/Catcher"}}{}}}}}],
            "children": [{{
                "name": "Canvas",
                "transform": {{"type": "RectTransform"}},
                "components": [{{"type": "Canvas"}}],
                "children": [{{
                    "name": "Catcher",
                    "transform": {{"type": "RectTransform",
                                   "fields": {{"anchorMin": [0, 0], "anchorMax": [1, 1],
                                               "sizeDelta": [0, 0]}}}},
                    "components": [{{"type": "Image", "fields": {{"color": [1, 1, 1, 0]}}}}]
                }}]
            }}]
        }})",
                                       c.multiTouchField);
        GameObject* original = Resources::LoadTemplateFromText("Input.json", text);
        ASSERT_NE(original, nullptr);
        Instantiate(*original);
        EXPECT_EQ(events.MultiTouchEnabled(), c.expected);

        // The press at (5, 5) reaches the controller only through the catcher named in the text,
        // so a count of 1 proves that the link was resolved.
        int downs = 0;
        auto token = InputController::PointerDown.Add([&] { ++downs; });
        events.PointerDown(0, {5, 5});
        engine.Step(1.0f / 60);
        // Removed inside the loop, because the handler refers to this round's counter and the
        // notification outlives it.
        InputController::PointerDown.Remove(token);
        EXPECT_EQ(downs, 1);
        EXPECT_EQ(log.Count(LogType::Error), 0);
    }
}

}  // namespace
