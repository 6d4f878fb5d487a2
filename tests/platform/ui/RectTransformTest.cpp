/*
 * Checks how anchors, pivot, size and offsets place a rectangle, and how parents, screen size,
 * scale and rotation affect it. The fixture supplies a panel at a known place, and the tests
 * change it or put children under it. Results are compared in canvas units, in screen pixels or by
 * hit testing. These differ by the canvas scale factor, so a test that resizes the screen has to
 * choose the right one. The last test fills a transform from named fields, as loaded data would.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/core/FieldVisitor.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiTestSupport.h"

using namespace Platform;
using TestSupport::ExpectRectNear;

namespace {

// The cast is unchecked, so the object must have been made with a RectTransform, as the ones from
// Ui::CreateObject and MakeImage are.
RectTransform& RectOf(GameObject& object) {
    return static_cast<RectTransform&>(object.GetTransform());
}

}  // namespace

class UiRectTransform : public TestSupport::UiTest {
protected:
    // A 400x200 panel whose lower-left corner is at (100, 200) on the canvas.
    UiRectTransform() {
        Canvas& canvas = MakeCanvas("Canvas");
        panel = &MakeImage("Panel", canvas, {100, 200, 400, 200}).GetGameObject();
    }
    GameObject* panel;
};

// The size is the span between the anchors plus sizeDelta. The pivot point sits at the anchor
// point plus anchoredPosition, and the rectangle extends around it.
TEST_F(UiRectTransform, AnchorsPivotAndSizeGiveTheCanvasRect) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;
    };
    // Worked example for "top bar": the anchors span the panel's 400 width and no height, so the
    // size is 400x50. The pivot is the middle of the top edge, at (300, 400) moved down 10 to
    // (300, 390), which puts the lower-left corner at (100, 340).
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {250, 275, 100, 50}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {110, 220, 30, 40}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {30, 40}, {460, 340, 30, 40}},
        {"stretched and inset",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -40},
         {110, 220, 380, 160}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {0, 50}, {100, 340, 400, 50}},
        {"pivot on the left edge",
         {.5f, .5f},
         {.5f, .5f},
         {0, .5f},
         {0, 0},
         {100, 50},
         {300, 275, 100, 50}},
        {"pivot moved by an offset",
         {.5f, .5f},
         {.5f, .5f},
         {1, 0},
         {20, 30},
         {100, 50},
         {220, 330, 100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new child, so no setting carries over from the one before.
        RectTransform& rect = RectOf(Ui::CreateObject(c.name, &panel->GetTransform()));
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchoredPosition);
        ExpectRectNear(rect.GetCanvasRect(), c.expected);
        EXPECT_EQ(rect.AnchoredPosition(), c.anchoredPosition);
        // The transform's position is its pivot, not its corner. For "upper-right corner" that is
        // (460, 340) + (30, 40) = (490, 380), which is the panel's corner moved by (-10, -20).
        Vector2 pivotOnCanvas = c.expected.min() + c.pivot * c.expected.size();
        EXPECT_NEAR(rect.Position().x, pivotOnCanvas.x, 1e-3f) << "world = screen pixels here";
        EXPECT_NEAR(rect.Position().y, pivotOnCanvas.y, 1e-3f);
    }
    RectTransform& panelRect = RectOf(*panel);
    // With half-open edges, a point on the border between two adjoining rectangles belongs to just
    // one of them.
    EXPECT_TRUE(panelRect.ContainsScreenPoint({100, 200})) << "lower and left edges are inside";
    EXPECT_FALSE(panelRect.ContainsScreenPoint({500, 300})) << "the right edge is not";
    EXPECT_FALSE(panelRect.ContainsScreenPoint({300, 400})) << "nor the upper one";
}

TEST_F(UiRectTransform, ScreenRectIsTheCanvasRectTimesTheScaleFactor) {
    Screen::SetSize(720, 1280);  // two thirds of the reference resolution
    // Made after the resize, so this canvas is fitted to the smaller screen from the start.
    Canvas& canvas = MakeCanvas("Small");
    RectTransform& rect = RectOf(MakeImage("Box", canvas, {90, 300, 300, 150}).GetGameObject());
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f / 3.0f);
    ExpectRectNear(rect.GetCanvasRect(), {90, 300, 300, 150});
    // 90, 300, 300 and 150 times 2/3 give 60, 200, 200 and 100.
    ExpectRectNear(rect.GetScreenRect(), {60, 200, 200, 100});
    EXPECT_TRUE(rect.ContainsScreenPoint({61, 201}));
    EXPECT_TRUE(rect.ContainsScreenPoint({259, 299}));
    // The right edge is at 260 pixels. In canvas units it is at 390, so a test without scaling
    // would wrongly accept this point.
    EXPECT_FALSE(rect.ContainsScreenPoint({261, 250}));
}

TEST_F(UiRectTransform, ChildrenFollowAParentThatChangesShape) {
    RectTransform& stretched = RectOf(Ui::CreateObject("Fill", &panel->GetTransform()));
    stretched.SetAnchors({0, 0}, {1, 1});
    // With stretched anchors a negative sizeDelta is an inset: 10 less in each direction is 5 on
    // each side around the centred pivot.
    stretched.SetSizeDelta({-10, -10});
    RectTransform& corner = RectOf(Ui::CreateObject("Badge", &panel->GetTransform()));
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetSizeDelta({20, 20});
    corner.SetAnchoredPosition({-5, -5});

    RectOf(*panel).SetSizeDelta({600, 300});
    ExpectRectNear(stretched.GetCanvasRect(), {105, 205, 590, 290});
    // The panel's upper-right corner is now (700, 500). The badge's centre is 5 in from it, at
    // (695, 495), and half its size of 20 is taken off for the corner.
    ExpectRectNear(corner.GetCanvasRect(), {685, 485, 20, 20});
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(-5, -5));

    RectOf(*panel).SetPivot({1, 1});  // keeps its anchored position, so the panel moves
    // The upper-right corner now sits at (100, 200), where the lower-left one was, so the panel
    // extends 600 to the left and 300 down.
    ExpectRectNear(RectOf(*panel).GetCanvasRect(), {-500, -100, 600, 300});
    ExpectRectNear(corner.GetCanvasRect(), {85, 185, 20, 20});
}

TEST_F(UiRectTransform, SizeAndOffsetSettersKeepTheOtherEdges) {
    RectTransform& rect = RectOf(Ui::CreateObject("Bar", &panel->GetTransform()));
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 300);
    rect.SetSizeWithCurrentAnchors(RectAxis::Vertical, 40);
    // The anchors span 400 horizontally, so a width of 300 is stored as -100. They coincide
    // vertically, so there the height is stored as it is.
    EXPECT_EQ(rect.SizeDelta(), Vector2(-100, 40));
    ExpectRectNear(rect.GetCanvasRect(), {150, 200, 300, 40});

    // The offset counts from the lower anchor at (100, 200). The upper-right corner stays at (450,
    // 240), so the size becomes 340x35.
    rect.SetOffsetMin({10, 5});
    ExpectRectNear(rect.GetCanvasRect(), {110, 205, 340, 35});
    EXPECT_EQ(rect.OffsetMin(), Vector2(10, 5));
    // Counted from the upper anchor at (500, 200), this puts the upper-right corner at (480, 245)
    // and leaves the lower-left one alone.
    rect.SetOffsetMax({-20, 45});
    ExpectRectNear(rect.GetCanvasRect(), {110, 205, 370, 40});
    EXPECT_EQ(rect.OffsetMax(), Vector2(-20, 45));
}

TEST_F(UiRectTransform, RootCanvasRefitsWhenTheScreenChanges) {
    // The fixture keeps only the panel, so the canvas is reached as its parent.
    Canvas& canvas = *panel->GetTransform().Parent()->GetGameObject().GetComponent<Canvas>();
    RectTransform& footer = RectOf(Ui::CreateObject("Footer", &canvas.GetTransform()));
    footer.SetAnchors({0, 0}, {1, 0});
    footer.SetPivot({0.5f, 0});
    footer.SetSizeDelta({0, 100});

    Screen::SetSize(1440, 1920);  // wider: the canvas grows wider in reference units
    // No frame is run in this test, so the canvas is told directly to take the new screen size.
    canvas.SyncWithScreen();
    // The factor is read, not written as a number, so the test holds for whatever width and height
    // blend is set.
    float scale = Screen::UiScaleFactor();
    ExpectRectNear(footer.GetCanvasRect(), {0, 0, 1440 / scale, 100});
    ExpectRectNear(footer.GetScreenRect(), {0, 0, 1440, 100 * scale});
    // The panel is placed from the lower-left corner, so a wider canvas neither moves nor resizes
    // it.
    ExpectRectNear(RectOf(*panel).GetCanvasRect(), {100, 200, 400, 200});
}

TEST_F(UiRectTransform, ScaleAndRotationCountForHitTesting) {
    RectTransform& rect = RectOf(*panel);
    rect.SetPivot({0.5f, 0.5f});  // centre now at (100, 200)
    rect.SetLocalScale({0.5f, 0.5f, 1});
    // Scaling works around the pivot: 400x200 becomes 200x100 around (100, 200). The point (210,
    // 240) lies inside the unscaled panel only.
    ExpectRectNear(rect.GetScreenRect(), {0, 150, 200, 100});
    EXPECT_TRUE(rect.ContainsScreenPoint({190, 240}));
    EXPECT_FALSE(rect.ContainsScreenPoint({210, 240}));

    rect.SetLocalScale({1, 1, 1});
    rect.SetLocalEulerAngles({0, 0, 90});
    // A quarter turn around (100, 200) swaps width and height. The screen rectangle is the box
    // around the turned panel.
    ExpectRectNear(rect.GetScreenRect(), {0, 0, 200, 400});
    // Height 380 is above the unrotated panel, which ends at 300, so only a test that follows the
    // rotation accepts it.
    EXPECT_TRUE(rect.ContainsScreenPoint({150, 380}));
    EXPECT_FALSE(rect.ContainsScreenPoint({250, 220})) << "inside the unrotated rectangle";
}

// Hands named values to Reflect, the way a data file does.
class FieldFeeder : public FieldVisitor {
public:
    // Values by field name. The transparent comparator lets find take a string_view without
    // building a string.
    std::map<std::string, Vector2, std::less<>> vectors;
    void Visit(std::string_view name, Vector2& value) override {
        // A name that is not in the map leaves the field at its current value.
        if (auto found = vectors.find(name); found != vectors.end())
            value = found->second;
    }
    // Fields of the other types are passed over and keep what they hold.
    void Visit(std::string_view, bool&) override {}
    void Visit(std::string_view, int&) override {}
    void Visit(std::string_view, std::int64_t&) override {}
    void Visit(std::string_view, float&) override {}
    void Visit(std::string_view, std::string&) override {}
    void Visit(std::string_view, Vector3&) override {}
    void Visit(std::string_view, Quaternion&) override {}
    void Visit(std::string_view, Color&) override {}
    void VisitReference(std::string_view, const ReferenceSlot&) override {}
    void VisitList(std::string_view, const ListSlot&) override {}
    void VisitRecord(std::string_view, const RecordSlot&) override {}
};

TEST_F(UiRectTransform, FieldsFromDataPlaceThePositionByTheGivenAnchors) {
    std::unique_ptr<Component> made = ComponentRegistry::Instance().Create("RectTransform");
    // Stops the test if the registry returned nothing or another type, since the static_cast below
    // relies on this check.
    ASSERT_TRUE(dynamic_cast<RectTransform*>(made.get()));
    // Ownership moves from the Component pointer to a RectTransform pointer, which is then handed
    // to the new object.
    auto transform = std::unique_ptr<RectTransform>(static_cast<RectTransform*>(made.release()));
    GameObject& object = GameObject::Create("Loaded", &panel->GetTransform(), std::move(transform));

    FieldFeeder data;
    data.vectors = {{"anchorMin", {1, 0}},
                    {"anchorMax", {1, 0}},
                    {"pivot", {1, 0}},
                    {"sizeDelta", {50, 60}},
                    {"anchoredPosition", {-10, 10}}};
    RectOf(object).Reflect(data);
    // The anchor is the panel's lower-right corner (500, 200). The offset puts the pivot at (490,
    // 210), and as the pivot is the lower-right corner too, the left edge is at 440.
    ExpectRectNear(RectOf(object).GetCanvasRect(), {440, 210, 50, 60});

    for (const char* name :
         {"Canvas", "CanvasGroup", "Image", "Text", "Button", "Toggle", "Slider", "Camera"}) {
        EXPECT_TRUE(ComponentRegistry::Instance().IsRegistered(name)) << name;
    }
    // Goes beyond the name being registered: the created component has to be a Slider.
    EXPECT_TRUE(dynamic_cast<Slider*>(ComponentRegistry::Instance().Create("Slider").get()));
}
