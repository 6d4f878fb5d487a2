// The level loop on the level fixture: which template a level number loads, the start
// behind the publisher SDK's ready notification, the transition behind the crossfade, the
// end-of-level sequence with its rewards, broken level files, the debug options and
// reloading the running level from disk.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "flow/input/InputController.h"
#include "flow/level/DragLevelUnlockLevels.h"
#include "flow/level/GameDebugOptions.h"
#include "flow/level/GameOverPanelParams.h"
#include "flow/level/LevelTestSupport.h"
#include "flow/level/LoadingPanel.h"
#include "helpers/EngineFixture.h"
#include "helpers/TempDir.h"
#include "navigation/CrossfadeBehaviour.h"
#include "navigation/Nav.h"
#include "navigation/PanelManager.h"
#include "navigation/PopupManager.h"
#include "platform/debug/DebugOptions.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Selectable.h"
#include "progression/GameOverPanel.h"

namespace {

using Brisa::Game::DragLevelUnlockLevels;
using Brisa::Game::GameOverPanelParams;
using Brisa::Game::InputController;
using Brisa::Game::LevelBehaviour;
using Brisa::Game::LevelController;
using Platform::LogType;
using Platform::PublisherEventKind;
using TillerNavigation::Nav;

// The largest level number, used to show that wrapping, requirements and rewards hold at the end
// of the int range.
constexpr int kMaxInt = std::numeric_limits<int>::max();

// ---- Template lookup, unlock requirements and rewards ----

class LevelLookupTest : public TestSupport::EngineTest {
protected:
    // A controller with nothing but its name lists is enough here: the lookups return names and
    // load no level.
    LevelController& Controller(std::vector<std::string> levels, std::vector<std::string> drag) {
        auto& controller = Create("Levels").AddComponent<LevelController>();
        controller.SetLevelLists(std::move(levels), std::move(drag));
        return controller;
    }
};

TEST_F(LevelLookupTest, LevelNumbersWrapAroundTheirNameList) {
    std::vector<std::string> fifteen;
    for (int i = 1; i <= 15; ++i)
        fifteen.push_back("R" + std::to_string(i));
    LevelController& controller = Controller(fifteen, {"D1", "D2"});
    struct Case {
        int number;
        const char* runner;
        const char* drag;
    };
    // The index is (number - 1) modulo the list length. Level 16 gives 15 % 15 = 0, so R1, and 15
    // % 2 = 1, so D2. The largest int gives 2147483646 % 15 = 6, so R7. Numbers below 1 name the
    // first entry instead of a negative index.
    const Case cases[] = {
        {1, "Levels/Level_R1", "Levels/DragLevels/Level_D1"},
        {2, "Levels/Level_R2", "Levels/DragLevels/Level_D2"},
        {15, "Levels/Level_R15", "Levels/DragLevels/Level_D1"},
        {16, "Levels/Level_R1", "Levels/DragLevels/Level_D2"},
        {31, "Levels/Level_R1", "Levels/DragLevels/Level_D1"},
        {0, "Levels/Level_R1", "Levels/DragLevels/Level_D1"},
        {-7, "Levels/Level_R1", "Levels/DragLevels/Level_D1"},
        {kMaxInt, "Levels/Level_R7", "Levels/DragLevels/Level_D1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(controller.GetLevelToLoad(c.number), c.runner);
        EXPECT_EQ(controller.GetDragLevelToLoad(c.number), c.drag);
    }
}

TEST_F(LevelLookupTest, AnEmptyListNamesNoTemplate) {
    LevelController& controller = Controller({}, {});
    EXPECT_EQ(controller.GetLevelToLoad(1), "");
    EXPECT_EQ(controller.GetDragLevelToLoad(3), "");
}

TEST(DragLevelUnlockLevels, TableEntriesThenTenPerLevelLessOne) {
    // The requirement is 10 times the drag level less one: level 5 gives 49 and level 0 gives -1.
    // For the largest int the product would overflow, so the result is expected to stop at the int
    // maximum.
    const std::pair<int, int> cases[] = {{1, 9},  {2, 19}, {3, 29},
                                         {5, 49}, {0, -1}, {kMaxInt, kMaxInt}};
    for (auto [dragLevel, requirement] : cases)
        EXPECT_EQ(DragLevelUnlockLevels::GetLevelRequirementForDrag(dragLevel), requirement)
            << dragLevel;
}

TEST(LevelReward, RunnerLevelsPayTheirNumberDragRacesTheirRequirement) {
    struct Case {
        bool drag;
        bool won;
        int playerLevel;
        int reward;
    };
    // A runner level pays 50 times its number, won or lost: 7 gives 350 and a lost 4 still gives
    // 200. A won race pays ten times that, so 2 gives 1000, while a lost one pays nothing. At the
    // largest int the reward stops at the int maximum instead of wrapping to a negative sum.
    const Case cases[] = {
        {false, true, 7, 350}, {false, false, 4, 200},          {false, true, 1, 50},
        {true, true, 2, 1000}, {true, true, 5, 2500},           {true, true, 1, 500},
        {true, false, 5, 0},   {false, true, kMaxInt, kMaxInt}, {true, true, kMaxInt, kMaxInt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "drag " << c.drag << " won " << c.won << " level " << c.playerLevel);
        EXPECT_EQ(LevelController::EndOfLevelReward(c.drag, c.won, c.playerLevel), c.reward);
    }
}

// ---- The level loop on the fixture scene ----

class LevelLoopTest : public LevelTestSupport::LevelSceneTest {
protected:
    Platform::PublisherSdk& Sdk() { return *Platform::PublisherSdk::TryCurrent(); }
    // The cover is an image on the crossfade object: alpha 1 hides the screen completely, 0 leaves
    // it uncovered.
    float CoverAlpha() {
        auto* cover = TillerNavigation::CrossfadeBehaviour::Instance();
        return cover->GetComponent<Platform::Image>()->GetColor().a;
    }
    bool LoadingPanelShown() {
        return engine.GetScene().FindObjectOfType<Brisa::Game::LoadingPanel>() != nullptr;
    }
    // Counts over everything the SDK has recorded so far, not since the last call, so a test that
    // cares about one step compares with a count taken before it.
    int Count(PublisherEventKind kind) {
        int count = 0;
        for (const auto& event : Sdk().Events())
            count += event.kind == kind ? 1 : 0;
        return count;
    }
    // Ends the running level and closes the upgrade popup once it is shown; true when the
    // game over panel is then active.
    bool FinishLevel(bool isSuccess) {
        Levels().CurrentLevel()->LevelComplete(isSuccess, 0);
        // StepUntil gives a negative number when the condition is not met in time. The popup must
        // be up before it can be closed, as the game over panel is awaited behind it.
        if (StepUntil([] { return Nav::Popup()->CompareActiveContentType("UpgradePopup"); }) < 0)
            return false;
        Step(30);
        Nav::Popup()->Close();
        return StepUntil([this] { return ActivePanel() == "GameOverPanel"; }) >= 0;
    }
    // Null when the active panel was opened with parameters of another type, so tests check the
    // result before reading from it.
    std::shared_ptr<GameOverPanelParams> GameOverParams() {
        return std::dynamic_pointer_cast<GameOverPanelParams>(Nav::Panel()->ActiveParams);
    }
    // Only valid while the game over panel is the active view, that is, after FinishLevel()
    // returned true: the cast is to a reference and throws on any other view.
    Brisa::Game::GameOverPanel& GameOverPanel() {
        return dynamic_cast<Brisa::Game::GameOverPanel&>(*Nav::Panel()->ActiveView);
    }
    // The game over panel's claim button (it hides once pressed).
    static Platform::Button& ClaimButton(Brisa::Game::GameOverPanel& panel) {
        return *panel.GetComponentInChildren<Platform::Button>();
    }
};

TEST_F(LevelLoopTest, TheFirstLevelLoadsOnlyAfterTheSdkIsReady) {
    LoadScene();
    // The quickest cover possible, so that only the wait for the SDK holds the level back.
    TillerNavigation::CrossfadeBehaviour::Instance()->CrossfadeOut = 0;
    EXPECT_TRUE(Sdk().IsInitialized());
    EXPECT_TRUE(LoadingPanelShown());
    ASSERT_TRUE(StepUntilLevelRuns());

    EXPECT_TRUE(log.Contains(LogType::Log, "velto init"));
    EXPECT_EQ(RunningLevelName(), "Level_A(Clone)");
    EXPECT_FALSE(LoadingPanelShown());
    EXPECT_TRUE(InputController::Instance()->IsActive());
    std::vector<PublisherEventKind> kinds;
    // The loop below puts the frame of a Ready event into readyFrame and that of any other event
    // into startFrame. Initialized is therefore stored there first and overwritten by
    // LevelStarted, which holds because the order asserted afterwards has LevelStarted last.
    int readyFrame = -1;
    int startFrame = -1;
    for (const auto& event : Sdk().Events()) {
        kinds.push_back(event.kind);
        (event.kind == PublisherEventKind::Ready ? readyFrame : startFrame) = event.frame;
    }
    EXPECT_THAT(kinds,
                testing::ElementsAre(PublisherEventKind::Initialized, PublisherEventKind::Ready,
                                     PublisherEventKind::LevelStarted));
    // Strictly later: the level must not start in the very frame that reports the SDK ready.
    EXPECT_GT(startFrame, readyFrame);
    EXPECT_EQ(Sdk().LevelEvents().at(0).levelNumber, 1);
}

class StoredLevelTest : public LevelLoopTest, public testing::WithParamInterface<int> {};

// The stored number itself is corrected, not just the lookup: the progress data and the SDK event
// must both say 1, so a later level counts up from there.
TEST_P(StoredLevelTest, AStoredLevelBelowOneLoadsLevelOne) {
    StorePlayerLevel(GetParam());
    LoadScene();
    ASSERT_TRUE(StepUntilLevelRuns());
    EXPECT_EQ(Data().PlayerLevel(), 1);
    EXPECT_EQ(RunningLevelName(), "Level_A(Clone)");
    EXPECT_EQ(Sdk().LevelEvents().at(0).levelNumber, 1);
}

INSTANTIATE_TEST_SUITE_P(LevelLoop, StoredLevelTest, testing::Values(0, -4));

TEST_F(LevelLoopTest, ChangeLevelToZeroLoadsLevelOneAndReplacesTheRunningLevel) {
    // Level 5 runs Level_B and level 1 runs Level_A, so the template name shows that the level
    // really changed.
    StorePlayerLevel(5);
    LoadScene();
    ASSERT_TRUE(StepUntilLevelRuns());
    ASSERT_EQ(RunningLevelName(), "Level_B(Clone)");
    // A Ref can still be asked whether its object lives after the level is destroyed, which a
    // plain pointer could not.
    Platform::Ref<LevelBehaviour> previous = Levels().CurrentLevel();

    Levels().ChangeLevelTo(0);
    ASSERT_TRUE(StepUntilLevelRuns());
    EXPECT_EQ(Data().PlayerLevel(), 1);
    EXPECT_EQ(RunningLevelName(), "Level_A(Clone)");
    EXPECT_EQ(Levels().CurrentTemplate(), "Levels/Level_A");
    EXPECT_FALSE(previous.IsAlive());
    EXPECT_EQ(engine.GetScene().FindObjectsOfType<LevelBehaviour>().size(), 1u);
}

// The second call differs in result and delay, yet must neither raise Completed again nor start
// another sequence. The SDK, in contrast, records both calls.
TEST_F(LevelLoopTest, TwoLevelCompleteCallsStartOneEndOfLevelSequence) {
    LoadScene();
    ASSERT_TRUE(StepUntilLevelRuns());
    int completions = 0;
    LevelBehaviour::Completed.Add([&](bool) { ++completions; });

    Levels().CurrentLevel()->LevelComplete(true, 0);
    Levels().CurrentLevel()->LevelComplete(false, 1.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Count(PublisherEventKind::LevelCompleted), 2);
    EXPECT_FALSE(InputController::Instance()->IsActive());

    // 59 frames are still too few for the wait at the end of a level, which shows that the popup
    // does not come at once.
    Step(59);
    EXPECT_FALSE(log.Contains(LogType::Log, "GameoverPanel"));
    ASSERT_GE(StepUntil([] { return Nav::Popup()->CompareActiveContentType("UpgradePopup"); }), 0);
    // Gives a second sequence time to show itself: at 60 frames a second the second call's delay
    // of 1.5 s is 90 frames, less than the 120 stepped here.
    Step(120);
    // Counted by hand, because Contains() cannot tell one line from two.
    int gameOverLines = 0;
    for (const auto& entry : log.Entries())
        gameOverLines += entry.message == "GameoverPanel" ? 1 : 0;
    EXPECT_EQ(gameOverLines, 1);
    EXPECT_TRUE(Nav::Popup()->IsQueueStackEmpty());
}

TEST_F(LevelLoopTest, TheEndOfLevelWaitFollowsGameTime) {
    LoadScene();
    ASSERT_TRUE(StepUntilLevelRuns());
    // At half speed 100 frames are worth 50 frames of game time, fewer than the 59 that the test
    // above shows to be too few. 25 more make 62.5, enough for the wait to end. A wait in real
    // time would already be over at the first check.
    Platform::Time::SetTimeScale(0.5f);
    Levels().CurrentLevel()->LevelComplete(true, 0);
    Step(100);
    EXPECT_FALSE(log.Contains(LogType::Log, "GameoverPanel"));
    Step(25);
    EXPECT_TRUE(log.Contains(LogType::Log, "GameoverPanel"));
}

TEST_F(LevelLoopTest, ALevelReplacedDuringTheEndOfLevelWaitShowsNoUpgradePopup) {
    LoadScene();
    ASSERT_TRUE(StepUntilLevelRuns());
    Levels().CurrentLevel()->LevelComplete(true, 0);
    // Halfway into the wait, so the sequence of the old level is pending when the level is
    // replaced.
    Step(30);
    Levels().ChangeLevelTo(2);
    ASSERT_TRUE(StepUntilLevelRuns());
    // Far more frames than the old wait had left. If it were not cancelled with its level, the
    // popup would open over the new one.
    Step(120);
    EXPECT_FALSE(log.Contains(LogType::Log, "GameoverPanel"));
    EXPECT_FALSE(Nav::Popup()->ActiveView);
    EXPECT_EQ(ActivePanel(), "InGamePanel");
    EXPECT_EQ(RunningLevelName(), "Level_B(Clone)");
}

// One end of a level through the popup and the game over panel's button.
struct RewardCase {
    const char* name;
    bool dragRace;
    bool won;
    int playerLevel;
    // What the panel must announce and the claim button must add to the currency.
    int reward;
    // Runner levels show the same headline whether won or lost; only races tell the two apart.
    const char* headline;
    // The progress after the claim. A runner level moves only the player level on, a won race only
    // the drag level, and a lost race neither.
    int nextPlayerLevel;
    int nextDragLevel;
};

class LevelRewardTest : public LevelLoopTest, public testing::WithParamInterface<RewardCase> {};

TEST_P(LevelRewardTest, TheGameOverPanelPaysTheRewardAndLoadsTheNextLevel) {
    const RewardCase& c = GetParam();
    StorePlayerLevel(c.playerLevel);
    LoadScene();
    ASSERT_TRUE(StepUntilLevelRuns());
    // A race is entered from a running runner level, and input has to be off from the switch until
    // the race runs. Waiting for the race's name first makes sure that the level awaited next is
    // the race and not the one being left.
    if (c.dragRace) {
        Levels().SwitchToDragVariant();
        EXPECT_FALSE(InputController::Instance()->IsActive());
        ASSERT_TRUE(StepUntil([this] { return RunningLevelName() == "Level_D(Clone)"; }) >= 0);
        ASSERT_TRUE(StepUntilLevelRuns());
        EXPECT_TRUE(InputController::Instance()->IsActive());
        EXPECT_EQ(Levels().CurrentTemplate(), "Levels/DragLevels/Level_D");
    }
    // Read before the level ends, so that a payment made at any point up to the claim counts in
    // the difference.
    const int currency = Data().CurrencyAmount();
    ASSERT_TRUE(FinishLevel(c.won));
    ASSERT_NE(GameOverParams(), nullptr);
    EXPECT_EQ(GameOverParams()->EarnedCoin(), c.reward);
    EXPECT_EQ(GameOverParams()->IsSuccess(), c.won);
    EXPECT_EQ(GameOverPanel().GetComponentInChildren<Platform::Text>()->text(), c.headline);

    // The reference is kept because the button hides once pressed and may not be found by a second
    // search. The second press must add nothing: with a reward of 350 the currency grows by 350,
    // not 700.
    Platform::Button& claim = ClaimButton(GameOverPanel());
    claim.OnClick().Invoke();
    claim.OnClick().Invoke();  // a press is handled once per opening
    EXPECT_EQ(Data().CurrencyAmount(), currency + c.reward);
    ASSERT_TRUE(StepUntilLevelRuns());
    EXPECT_EQ(Data().PlayerLevel(), c.nextPlayerLevel);
    EXPECT_EQ(Data().DragLevel(), c.nextDragLevel);
    // After a race, won or lost, the game goes back to runner levels.
    EXPECT_FALSE(Levels().IsLoadingDragLevel());
    EXPECT_EQ(engine.GetScene().FindObjectsOfType<LevelBehaviour>().size(), 1u);
}

// Every race here starts at drag level 1, yet pays 1000 at player level 2 and 2500 at 5, so the
// reward follows the player level. A lost runner level still pays and moves on, from 4 to 5.
INSTANTIATE_TEST_SUITE_P(
    LevelLoop, LevelRewardTest,
    testing::Values(RewardCase{"RunnerWon", false, true, 7, 350, "LEVEL COMPLETED!", 8, 1},
                    RewardCase{"RunnerLost", false, false, 4, 200, "LEVEL COMPLETED!", 5, 1},
                    RewardCase{"DragWonAtTwo", true, true, 2, 1000, "Race Won!", 2, 2},
                    RewardCase{"DragWonAtFive", true, true, 5, 2500, "Race Won!", 5, 2},
                    RewardCase{"DragLost", true, false, 3, 0, "Race Lost!", 3, 1}),
    [](const testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

// What a player sees frame by frame from the press on the game over panel until the next
// level is playable: the new level first appears behind the full cover, and the in-game
// panel is up by the time the cover is gone. (The game over panel itself closes, with the
// finished level, as the cover starts to fade in.)
TEST_F(LevelLoopTest, TheNextLevelIsBuiltBehindACoveredScreen) {
    LoadScene();
    ASSERT_TRUE(StepUntilLevelRuns());
    ASSERT_TRUE(FinishLevel(true));

    ClaimButton(GameOverPanel()).OnClick().Invoke();
    bool newLevelSeen = false;
    // StepUntilLevelRuns(0) only looks and does not step, so the loop advances through Step()
    // alone and inspects each frame. The bound of 300 frames ends the test if the level never
    // runs.
    for (int frame = 0; frame < 300 && !StepUntilLevelRuns(0); ++frame) {
        Step();
        SCOPED_TRACE(frame);
        // Checked before the flag is set, so it applies from the frame after the level's first
        // appearance. That first frame has the stricter check below: the cover must be fully
        // opaque, not just visible.
        if (newLevelSeen) {
            EXPECT_TRUE(ActivePanel() == "InGamePanel" || CoverAlpha() > 0.0f)
                << "the new level uncovered without its panel";
        }
        if (!newLevelSeen && RunningLevelName() == "Level_B(Clone)") {
            newLevelSeen = true;
            EXPECT_EQ(CoverAlpha(), 1.0f) << "the new level shows before the screen is covered";
        }
    }
    EXPECT_TRUE(newLevelSeen);
    EXPECT_TRUE(StepUntilLevelRuns(0));
}

// ---- Level files that cannot be built ----

struct BrokenCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    // The name lists put in place once a good level runs; level 1 starts at the first name.
    std::vector<std::string> levels;
    std::vector<std::string> dragLevels;
    bool dragRace;
    const char* runningLevel;  // "" when none can run
    // Pieces of text that must each occur in some error. Further errors do not fail the test.
    std::vector<std::string> errors;
};

class BrokenLevelTest : public LevelLoopTest, public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenLevelTest, TheErrorNamesTheTemplateAndProgressIsKept) {
    const BrokenCase& c = GetParam();
    StorePlayerLevel(1);
    LoadScene();
    ASSERT_TRUE(StepUntilLevelRuns());
    // The lists are swapped only after a normal start, so that the failure belongs to the change
    // of level. Clearing the log then keeps earlier messages out of the checks.
    Levels().SetLevelLists(c.levels, c.dragLevels);
    log.Clear();
    if (c.dragRace)
        Levels().SwitchToDragVariant();
    else
        Levels().ChangeLevelTo(1);
    // A fixed number of frames, since in some cases no level ever runs and waiting for one would
    // fail.
    Step(120);

    for (const std::string& error : c.errors)
        EXPECT_TRUE(log.Contains(LogType::Error, error)) << error;
    EXPECT_EQ(RunningLevelName(), c.runningLevel);
    EXPECT_EQ(Data().PlayerLevel(), 1);
    // Read back through a second store on the same file, so the check covers what a next launch
    // would find and not just the value in memory.
    Platform::PlayerPrefs::Save();
    EXPECT_EQ(Platform::PreferenceStore(dir.PrefsFile()).GetInt("PlayerLevel"), 1);
}

// With Broken and A, level 1 first tries Broken and then runs A, but the player level stays 1.
// When every name fails, or there is none, no level runs. A race that cannot be built brings back
// the runner level instead of leaving the player without one.
INSTANTIATE_TEST_SUITE_P(
    LevelLoop, BrokenLevelTest,
    testing::Values(
        BrokenCase{"BadFieldFallsBackToTheNextTemplate",
                   {"Broken", "A"},
                   {"D"},
                   false,
                   "Level_A(Clone)",
                   {R"(Levels/Level_Broken.json: object "FinishLine": component "BoxCollider": )"
                    R"(field "isTrigger")",
                    "LevelController: level template Levels/Level_Broken could not be loaded"}},
        BrokenCase{"NoUsableTemplateLeavesTheScreenCovered",
                   {"Broken", "NoRoot", "Missing"},
                   {"D"},
                   false,
                   "",
                   {"LevelController: level template Levels/Level_NoRoot has no LevelBehaviour",
                    "Resource not found: Levels/Level_Missing",
                    "LevelController: no level could be built for level 1"}},
        BrokenCase{"EmptyListLeavesTheScreenCovered",
                   {},
                   {"D"},
                   false,
                   "",
                   {"LevelController: the list of level names for Levels/Level_ is empty"}},
        BrokenCase{"MissingDragRaceRebuildsTheRunnerLevel",
                   {"A"},
                   {"Missing"},
                   true,
                   "Level_A(Clone)",
                   {"Resource not found: Levels/DragLevels/Level_Missing",
                    "LevelController: no drag race could be built for drag level 1"}}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// ---- Debug options ----

TEST_F(LevelLoopTest, TheDebugOptionsLoadALevelAddCoinsAndResetThePreferences) {
    LoadScene();
    ASSERT_TRUE(StepUntilLevelRuns());
    Platform::DebugOptions& console = *Platform::DebugOptions::Instance();
    for (const char* name : {"Game/TargetLevelNo", "Game/LoadLevel", "Game/coinAmount",
                             "Game/AddCoin", "Game/ResetPreferences"})
        EXPECT_NE(console.Find(name), nullptr) << name;
    EXPECT_EQ(console.Find("Game/TargetLevelNo")->GetInt(), 7);

    // The coin amount is left as it is, so 250 is what the option adds before anyone edits it.
    const int currency = Data().CurrencyAmount();
    EXPECT_TRUE(console.Invoke("Game/AddCoin"));
    EXPECT_EQ(Data().CurrencyAmount(), currency + 250);

    console.Find("Game/TargetLevelNo")->SetInt(5);
    EXPECT_TRUE(console.Invoke("Game/LoadLevel"));
    ASSERT_TRUE(StepUntilLevelRuns());
    EXPECT_EQ(Data().PlayerLevel(), 5);
    EXPECT_EQ(RunningLevelName(), "Level_B(Clone)");

    Step(5);
    // The key must be there before the reset, or the check after it would prove nothing.
    ASSERT_TRUE(Platform::PlayerPrefs::HasKey("PlayerLevel"));
    EXPECT_TRUE(console.Invoke("Game/ResetPreferences"));
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey("PlayerLevel"));
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey("CurrencyAmount"));
}

// Reloading works on a copy of the fixture, whose level file the test edits.
class LevelReloadTest : public LevelLoopTest {
protected:
    // Runs ahead of SetUp(), so the resource root already points at the copy when a test loads its
    // scene. The shared fixture files are never written to.
    LevelReloadTest() {
        std::filesystem::copy(LevelTestSupport::FixtureRoot(), copy.Path(),
                              std::filesystem::copy_options::recursive);
        Platform::Resources::SetRoot(copy.Path());
    }
    // Replaces the whole file. The stream is a temporary, closed at the end of the statement, so
    // the text is on disk before the next line can reload it.
    void WriteLevelA(const std::string& text) {
        std::ofstream(copy.Path() / "Levels" / "Level_A.json") << text;
    }
    std::string LastReload() {
        return Platform::DebugOptions::Instance()->Find("Game/LastReload")->GetText();
    }

    TestSupport::TempDir copy{"brisa-reload-level"};
};

TEST_F(LevelReloadTest, TheRunningLevelIsRebuiltFromDiskAndTheProgressStays) {
    LoadScene();
    ASSERT_TRUE(StepUntilLevelRuns());
    // Held as a Ref because the test asks about the old level once more after it has been
    // destroyed.
    Platform::Ref<LevelBehaviour> before(Levels().CurrentLevel());
    // Moves the currency away from its stored value, so a reload that read the progress again or
    // reset it would be noticed.
    Data().EarnCurrency(120);
    const int currency = Data().CurrencyAmount();
    const int starts = Count(PublisherEventKind::LevelStarted);
    int started = 0;
    auto token = LevelBehaviour::Started.Add([&] { ++started; });

    // The smallest level that loads, plus a child that the fixture's file lacks; finding that
    // child proves that no cached template was used.
    WriteLevelA(R"({"name": "Level_A", "components": [{"type": "LevelBehaviour"}],)"
                R"( "children": [{"name": "Edited"}]})");
    EXPECT_TRUE(Platform::DebugOptions::Instance()->Invoke("Game/ReloadLevel"));
    // Read without a step in between: the new level is in place when the option returns, while the
    // old one is only switched off and goes away with the next step.
    LevelBehaviour* after = Levels().CurrentLevel();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before.Get());
    EXPECT_NE(after->GetTransform().Find("Edited"), nullptr) << "the edited file is read";
    EXPECT_FALSE(before->GetGameObject().ActiveInHierarchy()) << "the old level is off at once";
    // A reload counts as a full level start, both for listeners and for the SDK.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Count(PublisherEventKind::LevelStarted), starts + 1);
    EXPECT_EQ(LastReload(), "reloaded Levels/Level_A");
    Step();
    EXPECT_FALSE(before) << "and gone after the frame";
    EXPECT_EQ(Data().PlayerLevel(), 1);
    EXPECT_EQ(Data().CurrencyAmount(), currency);
    EXPECT_EQ(engine.GetScene().FindObjectsOfType<LevelBehaviour>().size(), 1u);
    // The handler refers to a local variable, so it must be gone before the test returns.
    LevelBehaviour::Started.Remove(token);
}

TEST_F(LevelReloadTest, ALevelThatNoLongerLoadsLeavesTheOldOneRunningAndSaysWhy) {
    LoadScene();
    ASSERT_TRUE(StepUntilLevelRuns());
    LevelBehaviour* before = Levels().CurrentLevel();
    log.Clear();
    // The component type is misspelled on purpose, so the file parses as JSON but cannot be built
    // into a level.
    WriteLevelA(R"({"name": "Level_A", "components": [{"type": "LevelBehavior"}]})");
    EXPECT_FALSE(Levels().ReloadLevel());
    // The same object as before, not a rebuilt copy: the new level has to load before the old one
    // is given up.
    EXPECT_EQ(Levels().CurrentLevel(), before);
    EXPECT_TRUE(before->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(LastReload(),
              R"(Levels/Level_A was not reloaded: Levels/Level_A.json: root )"
              R"(object "Level_A": component "LevelBehavior": unknown component type)");
    // One error in all, so the failure is not reported a second time on its way up to the
    // controller.
    EXPECT_EQ(log.Count(LogType::Error), 1);
    // Further frames show that the old level was not merely waiting to be destroyed.
    Step(5);
    EXPECT_EQ(Levels().CurrentLevel(), before) << "it goes on";
}

}  // namespace
