/*
 * Checks how queued pointer input is routed to handlers: who gets down, up and click, when a drag
 * starts, and who receives the drag, the drop and the end. Spies attached to the cards write what
 * they receive to one shared journal, so the order across objects can be compared as well. Each
 * test queues input, runs a frame with Step and takes the journal. Taking it also empties it, so
 * each check sees only what came since the last one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/PointerSpies.h"
#include "platform/ui/UiTestSupport.h"

using namespace Platform;
using TestSupport::DragSpy;
using TestSupport::DropSpy;
using TestSupport::PressSpy;
using Journal = std::vector<std::string>;

// Two 200x200 cards side by side: A at (0, 0), B at (300, 0).
class EventSystemTest : public TestSupport::UiTest {
protected:
    EventSystemTest() : canvas(MakeCanvas("Canvas")) {
        a = &MakeImage("A", canvas, {0, 0, 200, 200});
        b = &MakeImage("B", canvas, {300, 0, 200, 200});
    }
    // The spy is labelled with its object's name, which gives entries such as "A.Down". The card
    // needs a spy of the right type for each kind of event the test wants to see.
    template <typename Spy>
    Spy& Watch(Image& image) {
        return image.GetGameObject().AddComponent<Spy>(journal, image.GetGameObject().name());
    }

    static constexpr Vector2 kOnA{100, 100};
    static constexpr Vector2 kOnB{400, 100};
    static constexpr Vector2 kNowhere{700, 700};
    Canvas& canvas;
    Image* a;
    Image* b;
};

class EventSystemRouting : public EventSystemTest {};
class EventSystemDrag : public EventSystemTest {};

TEST_F(EventSystemRouting, InputWaitsForTheFrameAndGoesToTheFirstHandlerAboveTheHit) {
    Watch<PressSpy>(*a);
    // Covers (50, 50) to (150, 150) and so lies over kOnA. With no handler of its own, it passes
    // the event up to A.
    MakeImage("Label", *a, {50, 50, 100, 100});  // a raycast target with no handler

    events.PointerDown(0, kOnA);
    events.PointerUp(0, kOnA);
    EXPECT_TRUE(TakeJournal().empty()) << "queued input is handled in the next frame";
    Step();
    EXPECT_EQ(TakeJournal(), (Journal{"A.Down", "A.Up", "A.Click"}));

    // Added last, so it is on top of the cards. It is not a child of A, so the search for a
    // handler upwards from it does not find A's spy.
    MakeImage("Blocker", canvas, {0, 0, 1080, 1920});
    Tap(kOnA);
    EXPECT_TRUE(TakeJournal().empty()) << "the top target alone counts, handler or not";
}

TEST_F(EventSystemRouting, UpGoesToThePressedObjectWhereverItIsReleased) {
    Watch<PressSpy>(*a);
    Watch<PressSpy>(*b);
    // The first release is over B, which has a press spy too, yet B gets neither an up nor a
    // click.
    for (Vector2 release : {kOnB, kNowhere}) {
        events.PointerDown(0, kOnA);
        events.PointerMove(0, release);
        events.PointerUp(0, release);
        Step();
        EXPECT_EQ(TakeJournal(), (Journal{"A.Down", "A.Up"}));
    }
}

TEST_F(EventSystemRouting, ADeactivatedViewReceivesNothing) {
    Watch<PressSpy>(*a);
    events.PointerDown(0, kOnA);
    Step();
    EXPECT_EQ(TakeJournal(), (Journal{"A.Down"}));
    // Deactivated between press and release: the up is dropped, not delivered late.
    a->GetGameObject().SetActive(false);
    events.PointerUp(0, kOnA);
    Step();
    EXPECT_TRUE(TakeJournal().empty());

    a->GetGameObject().SetActive(true);
    // A now carries both spies, so one gesture gives a Down from the first and drag events from
    // the second.
    Watch<DragSpy>(*a);
    events.PointerDown(0, kOnA);
    events.PointerMove(0, kOnA + Vector2(20, 0));
    Step();
    EXPECT_EQ(TakeJournal(), (Journal{"A.Down", "A.BeginDrag", "A.Drag"}));
    a->GetGameObject().SetActive(false);
    // The drag was already running, and still neither Drag nor EndDrag reaches the inactive
    // object.
    events.PointerMove(0, kOnA + Vector2(40, 0));
    events.PointerUp(0, kOnA + Vector2(40, 0));
    Step();
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(EventSystemRouting, MultiTouchSwitchDecidesWhetherASecondFingerCounts) {
    Watch<PressSpy>(*a);
    Watch<PressSpy>(*b);
    struct Case {
        bool multiTouch;
        Journal expected;
    };
    // With multi-touch off the second finger is ignored for its whole gesture: its up gives
    // nothing, although the first finger has been lifted by then.
    const Case cases[] = {
        {true, {"A.Down", "B.Down", "A.Up", "A.Click", "B.Up", "B.Click"}},
        {false, {"A.Down", "A.Up", "A.Click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiTouch ? "multi-touch" : "single touch");
        events.SetMultiTouchEnabled(c.multiTouch);
        events.PointerDown(0, kOnA);
        events.PointerDown(1, kOnB);
        events.PointerUp(0, kOnA);
        events.PointerUp(1, kOnB);
        Step();
        EXPECT_EQ(TakeJournal(), c.expected);
    }
    // Multi-touch is still off from the last case. Pointer id 1 is accepted here because no other
    // finger is down, so the switch does not depend on the id.
    Tap(kOnB, 1);
    EXPECT_EQ(TakeJournal(), (Journal{"B.Down", "B.Up", "B.Click"})) << "once the first is up";
}

TEST_F(EventSystemDrag, BeginsOnlyOnceThePointerMovedTheThreshold) {
    Watch<DragSpy>(*a);
    struct Case {
        float threshold;
        Vector2 moveBy;
        bool begins;
    };
    // The distance is measured along the straight line and the threshold itself counts: (6, -8)
    // has length 10 and begins a drag at 10, while 9.9 does not.
    const Case cases[] = {
        {10, {9.9f, 0}, false}, {10, {10, 0}, true}, {10, {6, -8}, true},
        {30, {25, 0}, false},   {30, {0, 30}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.threshold << " px, moved " << c.moveBy.x << ", " << c.moveBy.y);
        events.SetDragThreshold(c.threshold);
        events.PointerDown(0, kOnA);
        events.PointerMove(0, kOnA + c.moveBy);
        Step();
        EXPECT_EQ(TakeJournal(), c.begins ? (Journal{"A.BeginDrag", "A.Drag"}) : Journal{});
        // Released where the pointer already is, so EndDrag comes without another Drag. This also
        // ends the gesture before the next case.
        events.PointerUp(0, kOnA + c.moveBy);
        Step();
        EXPECT_EQ(TakeJournal(), c.begins ? (Journal{"A.EndDrag"}) : Journal{});
    }
}

TEST_F(EventSystemDrag, DragAndEndGoToWhereItBeganAndTheDropToTheTarget) {
    DragSpy& dragged = Watch<DragSpy>(*a);
    Watch<DropSpy>(*b);
    events.PointerDown(0, kOnA);
    // Five pixels stay under the default threshold, so nothing is reported yet.
    events.PointerMove(0, kOnA + Vector2(5, 0));
    Step();
    EXPECT_TRUE(TakeJournal().empty());
    // The first move crosses the threshold and gives BeginDrag and Drag together, the second gives
    // one more Drag.
    events.PointerMove(0, kOnB);
    events.PointerMove(0, kOnB + Vector2(0, 10));
    Step();
    EXPECT_EQ(TakeJournal(), (Journal{"A.BeginDrag", "A.Drag", "A.Drag"}));
    // The delta covers the last move only, while pressPosition stays where the pointer went down.
    EXPECT_EQ(dragged.last.delta, Vector2(0, 10));
    EXPECT_EQ(dragged.last.pressPosition, kOnA);
    EXPECT_EQ(dragged.last.pointerCurrentRaycast.gameObject, &b->GetGameObject());

    // The pointer was at kOnB plus (0, 10), so the release itself is a movement and sends a last
    // Drag before the drop. The drop reaches B before A hears that the drag has ended.
    events.PointerUp(0, kOnB);
    Step();
    EXPECT_EQ(TakeJournal(), (Journal{"A.Drag", "B.Drop", "A.EndDrag"}));
    // The pointer's record is gone once the release has been handled.
    EXPECT_EQ(events.FindPointer(0), nullptr);
}

TEST_F(EventSystemDrag, DragOfAnotherObjectReleasesThePressWithoutAClick) {
    Watch<DragSpy>(*a);
    // Item covers A completely and handles presses but not drags, so the press goes to Item and
    // the drag to its parent A.
    Image& item = MakeImage("Item", *a, {0, 0, 200, 200});
    Watch<PressSpy>(item);
    events.PointerDown(0, kOnA);
    events.PointerMove(0, kOnA + Vector2(0, 20));
    Step();
    // Item gets its up as soon as A's drag begins, between BeginDrag and the first Drag.
    EXPECT_EQ(TakeJournal(), (Journal{"Item.Down", "A.BeginDrag", "Item.Up", "A.Drag"}));
    events.PointerUp(0, kOnA);
    Step();
    // The pointer is back over Item at release, but its press has already ended, so there is no
    // second up and no click.
    EXPECT_EQ(TakeJournal(), (Journal{"A.Drag", "A.EndDrag"}));
}
