/*
 * Checks when a click reaches a button or a toggle, how a button's tint shows its state, and how
 * click listeners are removed. The fixture builds the scene and hooks one counter to each button.
 * Tests queue pointer input, let a frame run so that it is handled, and then read the counters,
 * the tint or a local record of calls. Counters live in the fixture, so a test that runs several
 * cases has to reset them itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestSupport.h"

using namespace Platform;

// Two buttons side by side, each counting its clicks; "Play" has a text label.
class ButtonClick : public TestSupport::UiTest {
protected:
    // The label is a child of Play, so a pointer over the text has to count as being over the
    // button. Both listeners capture this and write to the fixture's counters.
    ButtonClick() : canvas(MakeCanvas("Canvas")) {
        play = &AddButton("Play", {0, 0, 200, 100});
        quit = &AddButton("Quit", {300, 0, 200, 100});
        GameObject& label = Ui::CreateObject("Label", &play->GetTransform());
        label.AddComponent<Text>().SetText("Play");
        play->OnClick().AddListener([this] { ++playClicks; });
        quit->OnClick().AddListener([this] { ++quitClicks; });
    }
    // The button goes on the same object as the image, which is why TargetGraphic later equals the
    // button's own Image.
    Button& AddButton(const std::string& name, Rect rect) {
        return MakeImage(name, canvas, rect).GetGameObject().AddComponent<Button>();
    }
    // Queues the whole gesture and runs a single frame, so down, moves and up are handled together
    // in the order queued. An empty path gives a plain press and release.
    void Press(Vector2 down, std::vector<Vector2> path, Vector2 up) {
        events.PointerDown(0, down);
        for (Vector2 at : path)
            events.PointerMove(0, at);
        events.PointerUp(0, up);
        Step();
    }

    static constexpr Vector2 kOnPlay{20, 50};
    static constexpr Vector2 kOnLabel{100, 50};
    // Quit spans x 300 to 500, so this is its centre.
    static constexpr Vector2 kOnQuit{400, 50};
    Canvas& canvas;
    Button* play;
    Button* quit;
    int playClicks = 0;
    int quitClicks = 0;
};

// A click needs press and release on the same button. One scene serves all the cases, so each pass
// first undoes what the previous one changed.
TEST_F(ButtonClick, ClicksOnlyWhenReleasedOverItselfWhileInteractable) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        Vector2 down;
        std::vector<Vector2> path;
        Vector2 up;
        int expectedPlayClicks;
    };
    auto none = [] {};
    // In the wander case (900, 900) lies outside both buttons and (150, 60) is back on Play.
    // Leaving the button in between does not cancel the click, since only the release point
    // decides.
    const Case cases[] = {
        {"tap", none, kOnPlay, {}, kOnPlay, 1},
        {"released over its label", none, kOnPlay, {}, kOnLabel, 1},
        {"tap with a long wander and back", none, kOnPlay, {{900, 900}, {150, 60}}, kOnPlay, 1},
        {"released over another button", none, kOnPlay, {}, kOnQuit, 0},
        {"released off the UI", none, kOnPlay, {}, {900, 900}, 0},
        {"pressed on another button", none, kOnQuit, {}, kOnPlay, 0},
        {"not interactable", [this] { play->SetInteractable(false); }, kOnPlay, {}, kOnPlay, 0},
        {"group not interactable",
         [this] { canvas.GetGameObject().AddComponent<CanvasGroup>().SetInteractable(false); },
         kOnPlay,
         {},
         kOnPlay,
         0},
        {"component disabled", [this] { play->SetEnabled(false); }, kOnPlay, {}, kOnPlay, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset has to come before setUp, or it would undo the state the case asks for.
        play->SetInteractable(true);
        play->SetEnabled(true);
        // The group added by one case stays on the canvas, and left non-interactable it would make
        // the later cases pass for the wrong reason.
        for (CanvasGroup* group : canvas.GetGameObject().GetComponents<CanvasGroup>())
            group->SetInteractable(true);
        playClicks = quitClicks = 0;
        c.setUp();
        Press(c.down, c.path, c.up);
        EXPECT_EQ(playClicks, c.expectedPlayClicks);
        // Quit stays at zero even when the press starts on it, because that release lands on Play.
        EXPECT_EQ(quitClicks, 0);
    }
}

TEST_F(ButtonClick, IsPressedWhileHeldAndTintsByState) {
    // The press lands on the label's position and still marks the parent button as pressed.
    events.PointerDown(0, kOnLabel);
    Step();
    EXPECT_TRUE(play->IsPressed());
    EXPECT_EQ(play->CurrentTint(), play->Colors().pressedColor);
    EXPECT_EQ(play->TargetGraphic(), play->GetComponent<Image>());
    // Releasing over Quit still ends Play's press, so its tint returns to normal.
    events.PointerUp(0, kOnQuit);
    Step();
    EXPECT_FALSE(play->IsPressed());
    EXPECT_EQ(play->CurrentTint(), play->Colors().normalColor);
    play->SetInteractable(false);
    // No frame runs after SetInteractable, so the disabled tint has to be visible at once.
    EXPECT_EQ(play->CurrentTint(), play->Colors().disabledColor);
}

TEST_F(ButtonClick, ListenersAreRemovedByTheirIdOrAllAtOnce) {
    std::vector<std::string> calls;
    UiEvent<>& onClick = quit->OnClick();
    ListenerId first = onClick.AddListener([&] { calls.push_back("first"); });
    // Declared before the remover, which captures it by reference. The real id is assigned only
    // after the next listener is added, and the remover reads it when the click happens.
    ListenerId second = 0;
    // Removing a later listener from inside an earlier one stops it from running now.
    onClick.AddListener([&] {
        calls.push_back("remover");
        onClick.RemoveListener(second);
    });
    second = onClick.AddListener([&] { calls.push_back("second"); });
    EXPECT_NE(first, second);

    Tap(kOnQuit);
    // "second" is missing although it was still registered when the click began.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "remover"}));
    EXPECT_EQ(quitClicks, 1);
    EXPECT_TRUE(onClick.RemoveListener(first));
    EXPECT_FALSE(onClick.RemoveListener(first)) << "already removed";
    calls.clear();
    Tap(kOnQuit);
    EXPECT_EQ(calls, (std::vector<std::string>{"remover"}));

    onClick.RemoveAllListeners();
    Tap(kOnQuit);
    EXPECT_EQ(onClick.ListenerCount(), 0);
    // The fixture's own counter was among the listeners removed, so it stays at 2 after the third
    // tap.
    EXPECT_EQ(quitClicks, 2);
}

TEST_F(ButtonClick, ToggleFlipsOnClickAndShowsItsMark) {
    Image& box = MakeImage("Box", canvas, {600, 0, 100, 100});
    Toggle& toggle = box.GetGameObject().AddComponent<Toggle>();
    // The mark is placed relative to the box and covers x 610 to 690, so it lies under the tap
    // point at x 650. The second tap must reach the toggle through it.
    Image& mark = MakeImage("Mark", box, {10, 10, 80, 80});
    toggle.SetGraphic(&mark);
    // The toggle starts off, so handing it the graphic hides the mark at once.
    EXPECT_FALSE(mark.Enabled());
    std::vector<bool> changes;
    toggle.OnValueChanged().AddListener([&](bool on) { changes.push_back(on); });

    Tap({650, 50});
    Tap({650, 50});
    toggle.SetIsOn(false);  // no change, no notice
    toggle.SetIsOnWithoutNotify(true);
    // The two taps give true and then false. The silent setter adds no entry, yet it does switch
    // the toggle on and show the mark.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(mark.Enabled());
}
