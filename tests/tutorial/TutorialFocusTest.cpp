// Focus: the input blocker and the dimming background, and UI elements lifted above the
// blocker so that they alone stay visible and take touches.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Ui.h"
#include "tutorial/TutorialTestSupport.h"
#include "tutorial/focus/BackgroundBlacken.h"
#include "tutorial/focus/InputBlocker.h"
#include "tutorial/focus/SortingOrderUtility.h"
#include "tutorial/presenters/TutorialController.h"
#include "tutorial/presenters/TutorialUtils.h"

namespace {

using Brisa::Tutorial::BackgroundBlacken;
using Brisa::Tutorial::InputBlocker;
using Brisa::Tutorial::SortingOrderUtility;
using Brisa::Tutorial::TutorialUtils;
using Platform::Canvas;
using Platform::RectTransform;
using Platform::Vector2;

// Two buttons on a canvas of order 0, below the blocker. Their centres are 400 units apart and
// they are 200 wide, so they do not overlap and a touch at one says nothing about the other.
class TutorialFocus : public TutorialTestSupport::HandTest {
protected:
    TutorialFocus() {
        hud = &Platform::Ui::CreateCanvas("Hud", 0);
        button = &MakeButton("Button", Vector2(-200, 0));
        other = &MakeButton("Other", Vector2(200, 0));
    }

    RectTransform& MakeButton(const std::string& name, const Vector2& at) {
        Platform::GameObject& object = Platform::Ui::CreateObject(name, &hud->GetTransform());
        auto& rect = static_cast<RectTransform&>(object.GetTransform());
        rect.SetAnchoredPosition(at);
        rect.SetSizeDelta(Vector2(200, 120));
        // The image gives the raycast something to hit, so that TopAt can find the button.
        object.AddComponent<Platform::Image>();
        return rect;
    }
    // What a touch at the rectangle's centre reaches.
    Platform::GameObject* TopAt(const RectTransform& rect) {
        // The first hit is the topmost one, the object that would receive the touch. Null means
        // that nothing was hit.
        auto hits = Platform::EventSystem::Instance()->RaycastAll(rect.GetScreenRect().Center());
        return hits.empty() ? nullptr : hits.front().gameObject.Get();
    }
    Platform::GameObject& Blocker() { return At("TutorialBlocker"); }
    Platform::Image& BlockerImage() { return *Blocker().GetComponent<Platform::Image>(); }
    // Presenters are made directly instead of through the facade with its single slot, so two of
    // them can be alive at once.
    std::shared_ptr<Brisa::Tutorial::UiTapTutorial> Presenter() {
        return std::make_shared<Brisa::Tutorial::UiTapTutorial>(Platform::Vector3(0.0f));
    }

    Canvas* hud = nullptr;
    RectTransform* button = nullptr;
    RectTransform* other = nullptr;
};

TEST_F(TutorialFocus, InputEnabledOrderIsTenAboveTheBlocker) {
    // 14 is the blocker's own order of 4 plus 10. After the change to 30 the result is 40, so it
    // is worked out from the canvas at every call and not stored.
    EXPECT_EQ(InputBlocker::InputEnabledOrder(), 14);
    Blocker().GetComponent<Canvas>()->SetSortingOrder(30);
    EXPECT_EQ(InputBlocker::InputEnabledOrder(), 40);
}

// Lifted after the next physics step: above the shown blocker the element takes the touch;
// put back, its canvas is as it was (none, or its own with its old settings).
class LiftedElement : public TutorialFocus, public ::testing::WithParamInterface<bool> {};

TEST_P(LiftedElement, TakesTouchesAboveTheBlockerAndIsPutBack) {
    const bool ownCanvas = GetParam();
    // Order 2 without overriding is the state that the reset must bring back in this variant.
    if (ownCanvas)
        button->GetGameObject().AddComponent<Canvas>().SetSortingOrder(2);
    // Without a fade the blocker works at once, so the check below needs no frame in between.
    InputBlocker::Enable(0.6f, false);
    ASSERT_EQ(TopAt(*button), &Blocker());

    // Lifting has two stages. The canvas is there as soon as the call returns, but its order takes
    // effect in a later step, so IsLifted is still false right after it.
    SortingOrderUtility::ChangeSortingOrder(*button, InputBlocker::InputEnabledOrder());
    EXPECT_NE(button->GetComponent<Canvas>(), nullptr) << "prepared at once";
    EXPECT_FALSE(SortingOrderUtility::IsLifted(*button));
    Step(2);
    ASSERT_TRUE(SortingOrderUtility::IsLifted(*button));
    EXPECT_TRUE(button->GetComponent<Canvas>()->OverrideSorting());
    EXPECT_EQ(button->GetComponent<Canvas>()->SortingOrder(), 14);
    EXPECT_EQ(TopAt(*button), &button->GetGameObject());
    // The lift concerns one element: the other button stays under the blocker.
    EXPECT_EQ(TopAt(*other), &Blocker());

    // If the second call were obeyed the order would be 99. Keeping 14 means that a repeated lift
    // of a lifted element changes nothing.
    SortingOrderUtility::ChangeSortingOrder(*button, 99);
    EXPECT_EQ(button->GetComponent<Canvas>()->SortingOrder(), 14)
        << "a second lift keeps its order";

    SortingOrderUtility::ResetSortingOrder(*button);
    Step();
    EXPECT_FALSE(SortingOrderUtility::IsLifted(*button));
    Canvas* canvas = button->GetComponent<Canvas>();
    // A canvas that the element had before is kept with its old settings, while one added for the
    // lift is removed.
    if (ownCanvas) {
        ASSERT_NE(canvas, nullptr);
        EXPECT_FALSE(canvas->OverrideSorting());
        EXPECT_EQ(canvas->SortingOrder(), 2);
    } else {
        EXPECT_EQ(canvas, nullptr);
    }
    EXPECT_EQ(TopAt(*button), &Blocker());
}

// Bool() runs the test with false and true. The names must differ and may hold only letters,
// digits and underscores, or the framework rejects them.
INSTANTIATE_TEST_SUITE_P(Canvases, LiftedElement, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OwnCanvas" : "NoCanvas"; });

// An element focused by one presenter passes to the next one that focuses it: the first
// one's stop no longer puts it back, the second one's does, and both hide the blocker.
TEST_F(TutorialFocus, FocusPassesFromOnePresenterToTheNext) {
    // SetFocus returns its presenter, so the next line adds a second element to the same one.
    auto first = TutorialUtils::SetFocus(Presenter(), *button, 0.5f);
    TutorialUtils::SetFocus(first, *other, 0.5f);
    Step(2);
    EXPECT_TRUE(BlockerImage().Enabled());
    EXPECT_EQ(BlockerImage().GetColor().a, 0.5f);
    ASSERT_TRUE(SortingOrderUtility::IsLifted(*button));

    // Taking over an element first undoes the earlier lift, hence not lifted right after the call,
    // and then lifts it afresh within the next two frames.
    auto second = TutorialUtils::SetFocus(Presenter(), *button, 0.8f);
    EXPECT_FALSE(SortingOrderUtility::IsLifted(*button)) << "put back before it is lifted again";
    Step(2);
    EXPECT_TRUE(SortingOrderUtility::IsLifted(*button));
    ASSERT_NE(TutorialUtils::FocusedBy(first), nullptr);
    EXPECT_EQ(TutorialUtils::FocusedBy(first)->size(), 1u) << "only the other element is left";

    // The first presenter now puts back just the element it still owns. The blocker goes off even
    // though the second presenter is running and its button stays lifted.
    first->Stop();
    EXPECT_TRUE(SortingOrderUtility::IsLifted(*button));
    EXPECT_FALSE(SortingOrderUtility::IsLifted(*other));
    EXPECT_FALSE(BlockerImage().Enabled());
    second->Stop();
    EXPECT_FALSE(SortingOrderUtility::IsLifted(*button));
}

TEST_F(TutorialFocus, BlockerFadesOnRealTime) {
    // With game time frozen, a fade that ran on scaled time would stay at its first value.
    Platform::Time::SetTimeScale(0.0f);
    int completed = 0;
    InputBlocker::Enable(0.7f, true, [&] { ++completed; });
    EXPECT_TRUE(BlockerImage().Enabled());
    // Twelve frames are 0.2 s, inside the fade; the further 14 bring it to about 0.43 s, past its
    // end. The callback count then shows that it ran once.
    Step(12);
    EXPECT_GT(BlockerImage().GetColor().a, 0.0f);
    EXPECT_LT(BlockerImage().GetColor().a, 0.7f);
    Step(14);
    EXPECT_FLOAT_EQ(BlockerImage().GetColor().a, 0.7f);
    EXPECT_EQ(completed, 1);

    // The way out has the same timing. The image must stay enabled until the fade is over, and the
    // callback adds the second completion.
    InputBlocker::Disable(true, [&] { ++completed; });
    Step(12);
    EXPECT_TRUE(BlockerImage().Enabled()) << "still fading out";
    Step(14);
    EXPECT_FALSE(BlockerImage().Enabled());
    EXPECT_EQ(completed, 2);
}

TEST_F(TutorialFocus, BackgroundTakesTheClickAndGoesBackToItsOrder) {
    Platform::GameObject& background = At("TutorialBackground");
    int clicks = 0;
    auto token = BackgroundBlacken::Clicked.Add([&] { ++clicks; });
    BackgroundBlacken::Enable(0.5f, false);
    // The order is raised far above the default so that the background covers the button, and so
    // that the reset at the end has something to undo.
    BackgroundBlacken::SetSortOrder(50);
    EXPECT_EQ(background.GetComponent<Canvas>()->SortingOrder(), 50);
    EXPECT_EQ(TopAt(*button), &background);

    auto* events = Platform::EventSystem::Instance();
    // Press and release land at the same point, the button's centre, yet the click goes to the
    // background that covers it.
    events->PointerDown(0, button->GetScreenRect().Center());
    events->PointerUp(0, button->GetScreenRect().Center());
    Step();
    EXPECT_EQ(clicks, 1);

    // Dispose puts back order 3 and switches the image off without a frame passing, so touches
    // reach the button again at once.
    BackgroundBlacken::Dispose();
    EXPECT_EQ(background.GetComponent<Canvas>()->SortingOrder(), 3);
    EXPECT_FALSE(background.GetComponent<Platform::Image>()->Enabled());
    EXPECT_EQ(TopAt(*button), &button->GetGameObject());
    // Clicked is static and the handler refers to a local counter, so it must not outlive the
    // test.
    BackgroundBlacken::Clicked.Remove(token);
}

}  // namespace
