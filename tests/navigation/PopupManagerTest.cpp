// The popup manager on the demo scene: wait-list order, blacklists, force-show,
// no-duplicates, restore, the opening routine's timing and the scale animations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/routines/CoroutineController.h"
#include "navigation/NavigationTestSupport.h"
#include "navigation/StackQueue.h"
#include "platform/core/Time.h"

namespace NavigationTest {

using Platform::LogType;
using Platform::Time;
using TillerNavigation::NavigationType;
using TillerNavigation::PopupParams;
using TillerNavigation::StackQueue;

namespace {
// The demo scene lists this type as one that may not be registered twice, and both demo panels
// allow it.
constexpr const char* kUpgrade = "UpgradePopup";
// InGamePanel blacklists this type while MainMenuPanel allows it, and it may wait in the list more
// than once. The blacklist and duplicate tests rely on these differences between the two popups.
constexpr const char* kTest = "TestPopup";

// Runs a callback in its object's LateUpdate, after routines and tweens of the frame.
class LateProbe : public Platform::Behaviour {
public:
    std::function<void()> onLateUpdate;
    void LateUpdate() override {
        // Calling an empty std::function throws, so a probe without a callback has to skip the
        // call.
        if (onLateUpdate)
            onLateUpdate();
    }
};
}  // namespace

class NavigationPopups : public NavigationFixture {
protected:
    // Tests begin under the main menu, which allows both demo popups. Those that need a blacklist
    // swap to InGamePanel with ShowPanelNow.
    NavigationPopups() {
        Panels().Open("MainMenuPanel");
        Step();
    }

    // Swaps the panel at once, without the crossfade.
    void ShowPanelNow(const std::string& contentType) {
        // The order matters: Open returns null and changes nothing while another panel is active.
        Panels().Close();
        Panels().Open(contentType);
    }
    DemoGamePanel& GamePanel() { return ViewAt<DemoGamePanel>("UiCanvas/Panels/InGame"); }

    DemoRewardPopup& Upgrade() { return ViewAt<DemoRewardPopup>("PopupCanvas/PopupRoot/Upgrade"); }

    // Opens whatever comes, closes it once it reports opened, and lists the order.
    std::vector<std::string> DrainPopups() {
        std::vector<std::string> order;
        // The loop ends once 120 frames pass with no popup, so a drain always finishes with about
        // two seconds of idle frames. A popup that takes longer to appear would be missing from
        // the order.
        while (StepUntil([&] { return Popups().ActivePopupView() != nullptr; }, 120) >= 0) {
            // Copied by value, because the active view is gone once the popup has closed.
            const std::string type = Popups().ActiveView->ContentType;
            order.push_back(type);
            bool opened = false;
            // Subscribing after the popup became active is early enough, since Opened comes only
            // after the 0.3 s opening animation. The handler refers to the local flag and is
            // therefore removed before that flag goes out of scope.
            auto token = Popups().Opened.Add([&](const std::string&) { opened = true; });
            StepUntil([&] { return opened; }, 60);
            Popups().Opened.Remove(token);
            Popups().Close();
            // Without this wait the outer loop would find the same popup still closing and list it
            // a second time.
            StepUntil([&] { return !Popups().ActiveView; }, 60);
        }
        return order;
    }
};

TEST(NavigationStackQueue, PushAndPopWorkTheFrontEnqueueAndDequeueTheBack) {
    // The front of the list is where iteration begins. Starting from 2, 3, Push(1) gives 1, 2, 3
    // and Enqueue(4) gives 1, 2, 3, 4.
    StackQueue<int> list(std::vector<int>{2, 3});
    list.Push(1);
    list.Enqueue(4);
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list.PeekStack(), 1);
    EXPECT_EQ(list.PeekQueue(), 4);
    EXPECT_TRUE(list.CheckIfExists(3));
    EXPECT_EQ(list.Pop(), 1);
    // Dequeue takes the newest entry from the back. First-in, first-out order therefore comes from
    // pairing Enqueue with Pop, not with Dequeue.
    EXPECT_EQ(list.Dequeue(), 4);
    EXPECT_EQ(list.Count(), 2);
    list.Clear();
    EXPECT_EQ(list.Pop(), 0) << "an empty list gives the default value";
    EXPECT_EQ(list.Dequeue(), 0);
    EXPECT_EQ(list.PeekStack(), 0);
}

TEST(NavigationPopupParams, EqualByClassAndContentType) {
    struct RewardParams : PopupParams {
        using PopupParams::PopupParams;
    };
    // Navigation type and the force-show flag take no part in equality, so two requests for the
    // same popup count as equal however they are to be queued.
    EXPECT_EQ(PopupParams("A", NavigationType::Queue),
              PopupParams("A", NavigationType::Stack, true));
    EXPECT_FALSE(PopupParams("A") == PopupParams("B"));
    EXPECT_FALSE(PopupParams("A") == RewardParams("A")) << "a derived record is another class";
    // The hash uses the content type alone, which keeps equal records on equal hashes. A derived
    // record may share the hash and still compare unequal.
    EXPECT_EQ(std::hash<PopupParams>()(PopupParams("A")), std::hash<std::string>()("A"));
}

struct OrderCase {
    const char* name;
    NavigationType first;
    NavigationType second;
    std::vector<std::string> expected;
    // GoogleTest finds this function by argument-dependent lookup and prints the case name in
    // failure messages, not the raw bytes of the struct.
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class NavigationPopupOrder : public NavigationPopups,
                             public ::testing::WithParamInterface<OrderCase> {};

TEST_P(NavigationPopupOrder, RegistrationsBeforeTheFirstOpensFollowQueueAndStackOrder) {
    const OrderCase& c = GetParam();
    // Both registrations happen before a frame is stepped, so they meet in the wait list before
    // the opening routine picks its first popup.
    Popups().Register(kUpgrade, c.first);
    Popups().Register(kTest, c.second);
    EXPECT_EQ(DrainPopups(), c.expected);
}

// The second type alone decides the order, because the first popup enters an empty list. With
// QueueStack, UpgradePopup waits alone and TestPopup is pushed in front of it; with StackQueue,
// TestPopup goes behind it.
INSTANTIATE_TEST_SUITE_P(
    Navigation, NavigationPopupOrder,
    ::testing::Values(
        OrderCase{"QueueQueue", NavigationType::Queue, NavigationType::Queue, {kUpgrade, kTest}},
        OrderCase{"QueueStack", NavigationType::Queue, NavigationType::Stack, {kTest, kUpgrade}},
        OrderCase{"StackStack", NavigationType::Stack, NavigationType::Stack, {kTest, kUpgrade}},
        OrderCase{"StackQueue", NavigationType::Stack, NavigationType::Queue, {kUpgrade, kTest}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationPopups, OpensAtTheEndOfTheNextFrameAndAnimatesInRealTime) {
    Time::SetTimeScale(0);  // the popup animations must not care
    std::vector<std::string> journalOfFrames;
    auto note = [&](const std::string& what) {
        journalOfFrames.push_back(std::to_string(Time::FrameCount()) + ":" + what);
    };
    // Holds the first frame whose LateUpdate sees the popup active. -1 means not seen yet and
    // keeps later frames from overwriting the value.
    int firstSeenInLateUpdate = -1;
    Create("Probe").AddComponent<LateProbe>().onLateUpdate = [&] {
        if (firstSeenInLateUpdate < 0 && Upgrade().GetGameObject().ActiveSelf())
            firstSeenInLateUpdate = Time::FrameCount();
    };
    Upgrade().Opening.Add([&] { note("Opening"); });
    Popups().Opened.Add([&](const std::string& type) { note("Opened " + type); });
    Popups().Closed.Add([&](const std::string& type) { note("Closed " + type); });
    auto params = std::make_shared<PopupParams>(kUpgrade);
    params->OpenCallback = [&] { note("OpenCallback"); };
    params->CloseCallback = [&](bool) { note("CloseCallback"); };
    Platform::GameObject& closeButton = At("PopupCanvas/PopupRoot/Upgrade/Close");

    // Frame numbers are relative to this point. The next Step runs frame n + 1, in which the popup
    // opens.
    const int n = Time::FrameCount();
    Popups().Register(params);
    // Leaves the popup nine frames into its 18-frame growth, so the scale must be well above its
    // start but the close button still hidden.
    Step(10);
    EXPECT_GT(Upgrade().GetTransform().LocalScale().x, 0.3f) << "growing at time scale 0";
    EXPECT_FALSE(closeButton.ActiveSelf()) << "hidden while animating in";
    // Reaches frame n + 19, which is 18 frames after opening: 18 / 60 = 0.3 s.
    Step(9);
    EXPECT_EQ(Upgrade().GetTransform().LocalScale(), Platform::Vector3(1.0f));
    EXPECT_TRUE(closeButton.ActiveSelf());
    // The manager writes the sorting order into the caller's own record, so it can be read back
    // from params.
    EXPECT_EQ(params->SortingOrder, 15) << "the popup canvas's order + 5";

    const int c = Time::FrameCount();
    Popups().Close();
    EXPECT_FALSE(closeButton.ActiveSelf());
    // Twelve frames at 1/60 s are the 0.2 s of the closing animation. The journal also fixes the
    // order at both ends: the manager's event comes first, then the callback from the parameters.
    Step(12);
    EXPECT_EQ(journalOfFrames,
              (std::vector<std::string>{
                  std::to_string(n + 1) + ":Opening",  // decided and opened in frame N + 1
                  std::to_string(n + 19) + ":Opened UpgradePopup",  // 18 frames = 0.3 s later
                  std::to_string(n + 19) + ":OpenCallback",
                  std::to_string(c + 12) + ":Closed UpgradePopup",  // 0.2 s closing
                  std::to_string(c + 12) + ":CloseCallback"}));
    EXPECT_EQ(firstSeenInLateUpdate, n + 2) << "opened at the end of frame N + 1, after LateUpdate";
    EXPECT_FALSE(Upgrade().GetGameObject().ActiveSelf());
}

TEST_F(NavigationPopups, ARegistrationKeepsItsOrderOnlyWhileTheFrontMayOpen) {
    Popups().Register(kUpgrade, NavigationType::Queue);
    ASSERT_GE(StepUntilPopup(kUpgrade), 0);
    auto behind = std::make_shared<PopupParams>(kTest, NavigationType::Queue);
    Popups().Register(behind);
    // Register may rewrite the navigation type in the caller's record, so the record itself tells
    // which end of the list was used.
    EXPECT_EQ(behind->NavigationType, NavigationType::Queue) << "over a popup the panel allows";
    Popups().CloseNow();
    StepUntilPopupsDone();

    // Over a popup the panel blacklists (opened directly), registrations go to the front.
    ShowPanelNow("InGamePanel");
    // Opening directly bypasses the wait list and its blacklist check, which is how a forbidden
    // popup can be active under this panel.
    Popups().Open(kTest, NavigationType::Queue);
    auto first = std::make_shared<PopupParams>(kUpgrade, NavigationType::Queue);
    auto second = std::make_shared<PopupParams>(kTest, NavigationType::Queue);
    Popups().Register(first);
    Popups().Register(second);
    EXPECT_EQ(first->NavigationType, NavigationType::Stack);
    EXPECT_EQ(second->NavigationType, NavigationType::Stack);
    std::vector<std::string> waiting;
    for (const auto& info : Popups().WaitList())
        waiting.push_back(info.Params->ContentType);
    // Read from front to back. The first registration leaves UpgradePopup alone in the list, and
    // the second, also turned into a Stack entry, goes in front of it, so the later one would open
    // first.
    EXPECT_EQ(waiting, (std::vector<std::string>{kTest, kUpgrade}));
}

TEST_F(NavigationPopups, ABlacklistedPopupWaitsUntilAPanelThatAllowsItOpens) {
    ShowPanelNow("InGamePanel");
    Step();
    RecordManagerEvents();
    Popups().Register(kTest, NavigationType::Queue);
    // The routine is looked up by its name as text, so renaming it means changing this string too.
    EXPECT_TRUE(TillerCoroutine::CoroutineController::IsCoroutineRunning(
        "TillerNavigation::PopupManager::OpenFromQueue"));
    EXPECT_EQ(StepUntilPopup(kTest, 120), -1);
    // The refused popup keeps its place in the list; it is neither dropped nor opened.
    EXPECT_FALSE(Popups().IsQueueStackEmpty());
    EXPECT_FALSE(TillerCoroutine::CoroutineController::IsCoroutineRunning(
        "TillerNavigation::PopupManager::OpenFromQueue"))
        << "the routine stops and waits for the next panel instead of polling";

    Panels().ChangePanel("MainMenuPanel");
    ASSERT_GE(StepUntilPopup(kTest), 0);
    std::vector<std::string> openings;
    for (const std::string& line : TakeJournal()) {
        // Matches opening lines of both panels and popups and leaves out closings and view
        // changes. What remains shows that the popup opens after the panel that allows it.
        if (line.find(".Opening:") != std::string::npos)
            openings.push_back(line);
    }
    EXPECT_EQ(openings,
              (std::vector<std::string>{"panel.Opening:MainMenuPanel", "popup.Opening:TestPopup"}));
}

TEST_F(NavigationPopups, ForceShowSkipsTheBlacklistButNotAnActivePopup) {
    ShowPanelNow("InGamePanel");
    // The third argument is the force-show flag.
    Popups().Register(std::make_shared<PopupParams>(kTest, NavigationType::Queue, true));
    // A result of 1 means it opened in the first frame after registering, the same delay as an
    // ordinary popup under a panel that allows it.
    EXPECT_EQ(StepUntilPopup(kTest, 2), 1) << "opens under a panel that blacklists it";
    Popups().CloseNow();
    StepUntilPopupsDone();

    Popups().Register(kUpgrade, NavigationType::Queue);
    ASSERT_GE(StepUntilPopup(kUpgrade), 0);
    Popups().Register(std::make_shared<PopupParams>(kTest, NavigationType::Queue, true));
    Step(60);
    EXPECT_TRUE(Popups().CompareActiveContentType(kUpgrade)) << "never over another popup";
    Popups().Close();
    EXPECT_GE(StepUntilPopup(kTest), 0) << "and next in line once that one closed";
}

TEST_F(NavigationPopups, ANoDuplicatePopupIsDroppedWhileItWaitsOrShows) {
    int incoming = 0;
    Popups().IncomingPopupScreen.Add([&] { ++incoming; });
    const std::string discarded =
        "[PopupManager] : Same content with type UpgradePopup exists in queue. Discarding...";

    Popups().Register(kUpgrade, NavigationType::Queue);
    // A different navigation type does not make it a different popup: it is still discarded, and
    // the list stays at one entry.
    Popups().Register(kUpgrade, NavigationType::Stack);
    EXPECT_TRUE(Logged(LogType::Warning, discarded));
    EXPECT_EQ(Popups().WaitList().Count(), 1);
    ASSERT_GE(StepUntilPopup(kUpgrade), 0);
    // Clears the earlier warning, which would otherwise satisfy the next check even if nothing new
    // was logged.
    log.Clear();
    Popups().Register(kUpgrade, NavigationType::Queue);
    EXPECT_TRUE(Logged(LogType::Warning, discarded)) << "the shown one counts too";
    EXPECT_TRUE(Popups().IsQueueStackEmpty());

    Popups().Register(kTest, NavigationType::Queue);
    Popups().Register(kTest, NavigationType::Queue);
    EXPECT_EQ(Popups().WaitList().Count(), 2) << "popups off the list may wait twice";
    // Five calls, two of them discarded: UpgradePopup counts once and TestPopup twice.
    EXPECT_EQ(incoming, 3) << "raised for accepted registrations only";
}

TEST_F(NavigationPopups, RestoreReshowsAPopupOpenedBeforeAndRefusesOneNeverOpened) {
    int incoming = 0;
    Popups().IncomingPopupScreen.Add([&] { ++incoming; });
    EXPECT_FALSE(Popups().Restore(kUpgrade, 7));
    EXPECT_TRUE(Logged(LogType::Warning,
                       "[PopupManager] : ATTEMPTED TO RESTORE A POPUP NEVER OPENED BEFORE! THIS IS "
                       "NOT ALLOWED!"));
    EXPECT_EQ(incoming, 0);
    EXPECT_TRUE(Popups().IsQueueStackEmpty());
    EXPECT_EQ(StepUntilPopup(kUpgrade, 30), -1);

    int openCallbacks = 0;
    auto params = std::make_shared<PopupParams>(kUpgrade);
    params->OpenCallback = [&] { ++openCallbacks; };
    Popups().Register(params);
    // Opens and closes the popup once, which makes it eligible for Restore and brings
    // openCallbacks to 1.
    EXPECT_EQ(DrainPopups(), (std::vector<std::string>{kUpgrade}));

    Popups().Register(kTest, NavigationType::Queue);
    // Restore puts UpgradePopup ahead of TestPopup, although TestPopup was registered earlier as a
    // Queue entry.
    EXPECT_TRUE(Popups().Restore(kUpgrade, 7));
    EXPECT_EQ(DrainPopups(), (std::vector<std::string>{kUpgrade, kTest})) << "restores go first";
    EXPECT_EQ(Upgrade().restoredWith, (std::vector<int>{7}));
    EXPECT_EQ(Upgrade().Params(), params) << "the stored parameters stay";
    // One call from the first opening and one from the restored one, because the stored parameters
    // still hold the callback.
    EXPECT_EQ(openCallbacks, 2);
}

TEST_F(NavigationPopups, CloseNowEndsAtOnceAndOnlyOnceEvenDuringTheClosingAnimation) {
    int closeCallbacks = 0;
    auto params = std::make_shared<PopupParams>(kUpgrade);
    params->CloseCallback = [&](bool) { ++closeCallbacks; };
    Popups().Register(params);
    ASSERT_GE(StepUntilPopup(kUpgrade), 0);

    // Naming a popup other than the active one only logs a warning, so a late close request cannot
    // shut whatever happens to be showing.
    Popups().Close(kTest);
    EXPECT_TRUE(Logged(LogType::Warning, "[PopupManager] : Popup is NOT active: TestPopup"));
    EXPECT_TRUE(Popups().CompareActiveContentType(kUpgrade));

    Popups().Close(kUpgrade);
    EXPECT_TRUE(Logged(LogType::Warning, "[PopupManager] [Close]: Closing active view..."));
    // Three of the twelve closing frames have passed, so CloseNow interrupts an animation that
    // still has nine to go.
    Step(3);
    Popups().CloseNow();
    EXPECT_TRUE(Logged(LogType::Warning, "[PopupManager] [Close]: Closing active view Now!"));
    EXPECT_FALSE(Upgrade().GetGameObject().ActiveSelf());
    EXPECT_EQ(Popups().ActiveView, nullptr);
    EXPECT_EQ(closeCallbacks, 1);
    // Runs well past the point where the interrupted animation would have ended. Had it kept
    // going, its end would raise closeCallbacks to 2 or log a close with no active view.
    Step(30);
    EXPECT_EQ(closeCallbacks, 1) << "the stopped animation does not close it again";
    EXPECT_FALSE(Logged(LogType::Warning, "[ContentManagerBase] : ActiveView is NULL!"));
}

TEST_F(NavigationPopups, AnUndefinedPopupDoesNotHoldBackTheOnesBehindIt) {
    Popups().Register("Nowhere", NavigationType::Queue);
    Popups().Register(kUpgrade, NavigationType::Queue);
    // UpgradePopup opens after one frame, as it would alone, so the undefined entry in front is
    // passed over within the same frame.
    EXPECT_EQ(StepUntilPopup(kUpgrade, 5), 1);
    EXPECT_TRUE(
        Logged(LogType::Warning, "[ContentManagerBase] : Content Definition could NOT be found!"));
}

TEST_F(NavigationPopups, PopupsWaitForThePanelsEntryAnimations) {
    // Set before the panel opens, so that the panel already counts as animating when the popup is
    // registered.
    GamePanel().animationsFinished = false;
    ShowPanelNow("InGamePanel");
    Popups().Register(kUpgrade, NavigationType::Queue);
    // No popup appears in a whole second, although InGamePanel allows this type; the unfinished
    // entry animation alone holds it back.
    EXPECT_EQ(StepUntilPopup(kUpgrade, 60), -1);
    GamePanel().FinishAnimations();
    EXPECT_GE(StepUntilPopup(kUpgrade, 5), 0);
}

TEST_F(NavigationPopups, TheCloseButtonShowsOnceOpenedAndClosesThePopup) {
    RecordManagerEvents();
    Popups().Register(kUpgrade, NavigationType::Queue);
    // Both references are taken while the popup is still hidden, so the lookup has to find
    // inactive objects as well.
    Platform::GameObject& close = At("PopupCanvas/PopupRoot/Upgrade/Close");
    Platform::GameObject& hint = At("PopupCanvas/PopupRoot/Upgrade/CloseHint");
    ASSERT_GE(StepUntilPopup(kUpgrade), 0);
    EXPECT_FALSE(close.ActiveSelf());
    EXPECT_FALSE(hint.ActiveSelf());
    // The 18 frames of the opening animation, after which the button and its hint appear.
    Step(18);
    EXPECT_TRUE(close.ActiveSelf());
    EXPECT_TRUE(hint.ActiveSelf());

    // Invoking the click event runs the button's own listeners, so the test covers the connection
    // from button to popup and not just the Close method.
    close.GetComponent<Platform::Button>()->OnClick().Invoke();
    EXPECT_FALSE(close.ActiveSelf());
    ASSERT_GE(StepUntilPopupsDone(), 0);
    // Gives late or repeated events time to arrive before the exact comparison. The list also
    // shows that ActiveViewChanged is raised on opening but not on closing.
    Step(5);
    const std::vector<std::string> events = TakeJournal();
    EXPECT_EQ(events, (std::vector<std::string>{
                          "popup.Opening:UpgradePopup", "popup.ActiveViewChanged:UpgradePopup",
                          "popup.Opened:UpgradePopup", "popup.Closing:UpgradePopup",
                          "popup.Closed:UpgradePopup", "popup.AllPopupsClosed"}));
    EXPECT_TRUE(Logged(LogType::Log, "[ContentManagerBase] : Content Opened: UpgradePopup"));
}

}  // namespace NavigationTest
