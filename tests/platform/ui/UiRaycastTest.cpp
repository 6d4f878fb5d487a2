/*
 * Checks which UI element a screen point hits and in what order overlapping ones are listed.
 * Canvas sorting order decides first, then the order in the hierarchy, while switches on the
 * graphic, its object, its groups and its masks can take an element out. The tests build
 * overlapping images and compare names, either for the whole hit list or for the top hit alone.
 * Overlap is deliberate: when the front image drops out, the one behind must show up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/RectMask2D.h"
#include "platform/ui/UiTestSupport.h"

using namespace Platform;

class UiRaycast : public TestSupport::UiTest {};

namespace {
// Keeps the order of the hits, which run from the topmost down.
std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> names;
    for (const RaycastResult& hit : hits)
        names.push_back(hit.gameObject->name());
    return names;
}
}  // namespace

TEST_F(UiRaycast, HigherSortingOrderWinsWhateverTheCreationOrder) {
    // Created before the other canvas but with a higher order, so creation order alone would give
    // the opposite result.
    Canvas& popups = MakeCanvas("Popups", 10);
    Canvas& hud = MakeCanvas("Hud", 0);
    MakeImage("PopupPanel", popups, {0, 0, 500, 500});
    MakeImage("HudBar", hud, {0, 0, 500, 500});

    EXPECT_EQ(Names(events.RaycastAll({100, 100})),
              (std::vector<std::string>{"PopupPanel", "HudBar"}));
    hud.SetSortingOrder(20);
    EXPECT_EQ(TopAt({100, 100}), "HudBar");
    // Both canvases are now at 10, and Hud was created later.
    hud.SetSortingOrder(10);
    EXPECT_EQ(TopAt({100, 100}), "HudBar") << "equal orders: the later canvas draws on top";
}

TEST_F(UiRaycast, LaterSiblingsAndChildrenLieOverEarlierOnes) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& back = MakeImage("Back", canvas, {0, 0, 500, 500});
    MakeImage("Front", canvas, {0, 0, 500, 500});
    MakeImage("BackChild", back, {0, 0, 100, 100});

    // Front comes after Back among the siblings, so it lies over Back's child as well.
    EXPECT_EQ(Names(events.RaycastAll({50, 50})),
              (std::vector<std::string>{"Front", "BackChild", "Back"}));
    // Back moves together with its child, and both now lie over Front.
    back.GetTransform().SetAsLastSibling();
    EXPECT_EQ(Names(events.RaycastAll({50, 50})),
              (std::vector<std::string>{"BackChild", "Back", "Front"}));
    EXPECT_EQ(TopAt({300, 300}), "Back") << "outside the child";
    // An empty name means that nothing was hit.
    EXPECT_EQ(TopAt({600, 600}), "");
    EXPECT_FALSE(events.IsPointerOverUi({600, 600}));
    EXPECT_TRUE(events.IsPointerOverUi({300, 300}));
}

TEST_F(UiRaycast, NestedCanvasSortsByItsOwnOrderOnlyWhenItOverrides) {
    Canvas& low = MakeCanvas("Low", 0);
    Canvas& high = MakeCanvas("High", 5);
    MakeImage("HighPanel", high, {0, 0, 500, 500});
    GameObject& nestedObject = Ui::CreateObject("Nested", &low.GetTransform());
    auto& nestedRect = static_cast<RectTransform&>(nestedObject.GetTransform());
    // Stretched over the parent canvas, so the nested panel covers the tested point.
    nestedRect.SetAnchors({0, 0}, {1, 1});
    nestedRect.SetSizeDelta({0, 0});
    Canvas& nested = nestedObject.AddComponent<Canvas>();
    nested.SetSortingOrder(9);
    MakeImage("NestedPanel", nested, {0, 0, 500, 500});

    // The 9 is stored but has no effect yet: the nested canvas sorts with its parent's 0.
    EXPECT_EQ(nested.EffectiveSortingOrder(), 0);
    EXPECT_EQ(TopAt({10, 10}), "HighPanel") << "without override it draws with its parent";
    nested.SetOverrideSorting(true);
    EXPECT_EQ(nested.EffectiveSortingOrder(), 9);
    EXPECT_EQ(TopAt({10, 10}), "NestedPanel");
    nested.SetEnabled(false);
    EXPECT_EQ(TopAt({10, 10}), "HighPanel") << "a disabled canvas hides its subtree";
}

TEST_F(UiRaycast, OnlyEnabledActiveRaycastTargetsCount) {
    struct Case {
        const char* name;
        // Changes either the front image or its parent, so that effects passed down the hierarchy
        // are covered too.
        std::function<void(Image& front, GameObject& frontParent)> change;
        const char* expectedTop;
    };
    const Case cases[] = {
        {"untouched", [](Image&, GameObject&) {}, "Front"},
        {"transparent still counts",
         [](Image& i, GameObject&) {
             // Alpha 0 makes the image invisible but it still takes the hit.
             i.SetColor({1, 1, 1, 0});
         },
         "Front"},
        {"raycastTarget off", [](Image& i, GameObject&) { i.SetRaycastTarget(false); }, "Back"},
        {"graphic disabled", [](Image& i, GameObject&) { i.SetEnabled(false); }, "Back"},
        {"object inactive", [](Image& i, GameObject&) { i.GetGameObject().SetActive(false); },
         "Back"},
        {"parent inactive", [](Image&, GameObject& p) { p.SetActive(false); }, "Back"},
        {"group blocks no raycasts",
         [](Image&, GameObject& p) { p.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
         "Back"},
        {"group ignoring its parents",
         [](Image& i, GameObject& p) {
             p.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
             // The group on the image itself cuts it off from the parent's group, so the block
             // above does not reach it.
             i.GetGameObject().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
         },
         "Front"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas& canvas = MakeCanvas(std::string("Canvas ") + c.name);
        MakeImage("Back", canvas, {0, 0, 500, 500});
        Image& holder = MakeImage("Holder", canvas, {0, 0, 500, 500});
        // The holder has the same area as the others and would be hit in place of Back if it
        // counted.
        holder.SetRaycastTarget(false);
        Image& front = MakeImage("Front", holder, {0, 0, 500, 500});
        c.change(front, holder.GetGameObject());
        EXPECT_EQ(TopAt({10, 10}), c.expectedTop);
        // Takes this case's images out of the way, so that they cannot be hit in the cases that
        // follow.
        canvas.GetGameObject().SetActive(false);
    }
}

// A window of 200x100 at (100, 100) with a row under it that reaches beyond it on every
// side; the row is hit only inside the window, the masks below it narrow the window, and
// a row that is not maskable is hit all over.
TEST_F(UiRaycast, MasksLetTheirChildrenBeHitOnlyInsideTheWindow) {
    Canvas& canvas = MakeCanvas("Canvas");
    MakeImage("Back", canvas, {0, 0, 1000, 1000});
    Image& window = MakeImage("Window", canvas, {100, 100, 200, 100});
    // The window only clips. As a target it would be hit itself where a point misses the row.
    window.SetRaycastTarget(false);
    RectMask2D& mask = window.GetGameObject().AddComponent<RectMask2D>();
    // Placed relative to the window: it covers x 50 to 350 and y 125 to 175 on the canvas.
    Image& row = MakeImage("Row", window, {-50, 25, 300, 50});

    EXPECT_EQ(TopAt({150, 140}), "Row");
    EXPECT_EQ(TopAt({299, 140}), "Row") << "the window's last column";
    EXPECT_EQ(TopAt({60, 140}), "Back") << "left of the window, over the row";
    EXPECT_EQ(TopAt({320, 140}), "Back") << "right of the window, over the row";

    Image& inner = MakeImage("Inner", window, {0, 0, 100, 100});
    inner.SetRaycastTarget(false);
    inner.GetGameObject().AddComponent<RectMask2D>();
    // With false the row keeps its local placement. The inner window has the same lower-left
    // corner as the outer one, so the row does not move on the canvas.
    row.GetTransform().SetParent(&inner.GetTransform(), false);
    EXPECT_EQ(TopAt({150, 140}), "Row");
    // The inner window ends at x 200 and the outer one at 300. A point has to be inside both masks
    // to hit the row.
    EXPECT_EQ(TopAt({250, 140}), "Back") << "outside the inner window, inside the outer";

    row.SetMaskable(false);
    EXPECT_EQ(TopAt({320, 140}), "Row") << "not maskable: every mask is ignored";
    row.SetMaskable(true);
    // Both masks have to be switched off here, since either one alone would still cut off x 320.
    mask.SetEnabled(false);
    inner.GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(TopAt({320, 140}), "Row") << "disabled masks clip nothing";
}
