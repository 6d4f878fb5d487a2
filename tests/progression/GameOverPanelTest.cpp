/*
 * Drives the game over panel from opening to the loading of the next level, then checks the gauge
 * of the panel in the game's own scene. The fixture builds a panel by binding its fields by name,
 * with the gauge layout or the plain one, and puts a recording level flow behind it. Opening sets
 * the texts, frames move the needle and update the multiplied reward, and a button press sends the
 * coins off. The first coin to land credits the balance; the last one disposes the old level and
 * loads the next. The last test copies the panel out of the scene and compares what it would pay
 * with what its cells show.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "framework/utils/Singleton.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Ui.h"
#include "progression/FieldBinder.h"
#include "progression/GameOverPanel.h"
#include "progression/MovingCoinAnimator.h"
#include "progression/ProgressionTestSupport.h"

namespace {

using namespace Brisa::Game;

// Both calls go into one journal, so a test checks not only that they were made but also that the
// old level is disposed before the new one loads.
class FakeLevelFlow : public GameOverLevelFlow {
public:
    bool IsLoadingDragLevel() const override { return isDrag; }
    void Dispose() override { journal.push_back("Dispose"); }
    void LoadLevel(int levelNo) override { journal.push_back("Load " + std::to_string(levelNo)); }
    bool isDrag = false;
    std::vector<std::string> journal;
};

// A panel with both layouts, three gauge cells at world x 100, 200, 300 (values 2, 3, 5),
// a needle that sweeps between x 150 and 160 (always over the "x3" cell) and three coins
// flying to the currency counter.
class GameOverPanelTest : public ProgressionTestSupport::ProgressionTest {
protected:
    // Needs root, so Build creates that first. The x is a world position, the same space in which
    // the tests hand needle positions to MultiplierAt.
    Platform::RectTransform& Rect(const std::string& name, float x = 0.0f) {
        auto& object = Platform::Ui::CreateObject(name, &root->GetTransform());
        auto* rect = dynamic_cast<Platform::RectTransform*>(&object.GetTransform());
        rect->SetPosition({x, 0, 0});
        return *rect;
    }
    Platform::Button& MakeButton(const std::string& name) {
        return Create(name).AddComponent<Platform::Button>();
    }

    // Can be called again in the same test; the pointers then refer to the new panel, but
    // cellLabels keeps growing, so its first three entries remain those of the first one. The
    // panel is still inactive when this returns, and tests go on through Open.
    GameOverPanel& Build(bool adsAvailable) {
        root = &Create("Root");
        auto& panelObject = Create("GameOverPanel");
        panelObject.SetActive(false);
        panel = &panelObject.AddComponent<GameOverPanel>();
        panel->SetLevelFlow(&flow);

        std::vector<TestSupport::RecordValues> cells;
        const int values[] = {2, 3, 5};
        for (int i = 0; i < 3; ++i) {
            cellLabels.push_back(&MakeText("Cell" + std::to_string(i)));
            // For i = 0, 1, 2 this gives x 100, 200, 300 with multipliers 2, 3 and 5. The order
            // matters, because the gauge takes the first cell to the right of the needle.
            cells.push_back({{{"Field", &Rect("Field" + std::to_string(i), 100.0f * (i + 1))},
                              {"FieldText", cellLabels.back()}},
                             {{"MultiplierValue", values[i]}}});
        }
        TestSupport::BindRecords(*panel, "_multiplierFields", cells);

        headline = &MakeText("Headline");
        multiplied = &MakeText("Multiplied");
        rejectText = &MakeText("RejectText");
        reject = &MakeButton("Reject");
        emojiBackground = &Create("EmojiBackground");
        emoji = &Create("Emoji").AddComponent<Platform::Image>();
        auto& victory = Create("Victory").AddComponent<Platform::Image>();
        // Two different sprite names let a test tell which of the images the panel copied into its
        // emoji.
        victory.SetSprite("Emoji/Victory");
        auto& defeat = Create("Defeat").AddComponent<Platform::Image>();
        defeat.SetSprite("Emoji/Defeat");
        TestSupport::Bind(*panel, "_levelCompleteMessage", headline);
        TestSupport::Bind(*panel, "_multipliedAmountText", multiplied);
        TestSupport::Bind(*panel, "_rejectButton", reject);
        TestSupport::Bind(*panel, "_rejectButtonText", rejectText);
        TestSupport::Bind(*panel, "_emojiBackground", emojiBackground);
        TestSupport::Bind(*panel, "_emojiImage", emoji);
        TestSupport::Bind(*panel, "_victoryEmoji", &victory);
        TestSupport::Bind(*panel, "_defeatEmoji", &defeat);
        TestSupport::SetValue(*panel, "_adsAvailable", adsAvailable ? 1 : 0);

        // The trailing dot makes each path below lead into the chosen group's record. Only that
        // group gets its texts and its button; the other stays unbound.
        const std::string group = adsAvailable ? "_uiGroupWithAd." : "_uiGroupWithNoAd.";
        groupObject = &Create("Group");
        earned = &MakeText("Earned");
        claim = &MakeButton("Claim");
        claimText = &MakeText("ClaimText");
        TestSupport::Bind(*panel, group + "GroupMainObject", groupObject);
        TestSupport::Bind(*panel, group + "EarnedAmountText", earned);
        TestSupport::Bind(*panel, group + "ClaimButton", claim);
        TestSupport::Bind(*panel, group + "ClaimButtonText", claimText);
        TestSupport::Bind(*panel, group + "InitialCoinTransform", &Rect("CoinStart", 40.0f));
        needle = &Rect("Needle");
        // The gauge parts belong to the ad group's record and are bound for both layouts,
        // whichever group was chosen above.
        TestSupport::Bind(*panel, "_uiGroupWithAd.MultiplierGauge", needle);
        TestSupport::Bind(*panel, "_uiGroupWithAd.MultiplierGaugeStartPos", &Rect("Start", 150));
        TestSupport::Bind(*panel, "_uiGroupWithAd.MultiplierGaugeEndPos", &Rect("End", 160));

        auto& coinObject = Create("MovingCoin");
        auto& animator = coinObject.AddComponent<MovingCoinAnimator>();
        std::vector<Platform::Image*> coins;
        for (int i = 0; i < 3; ++i)
            coins.push_back(
                &Create("Coin", &coinObject.GetTransform()).AddComponent<Platform::Image>());
        TestSupport::BindList(animator, "_coins", coins);
        TestSupport::Bind(animator, "_targetPosition", &Create("Counter").GetTransform());
        TestSupport::Bind(*panel, "_movingCoin", &animator);
        // Gives the coin animator its first frame before any panel is opened.
        Step();
        return *panel;
    }

    void Open(bool isSuccess, int earnedCoin) {
        panel->Open(std::make_shared<GameOverPanelParams>(isSuccess, earnedCoin));
    }
    // The panel is given a pointer to this object, so a test can change isDrag or clear the
    // journal between openings without setting the flow again.
    FakeLevelFlow flow;
    Platform::GameObject* root = nullptr;
    GameOverPanel* panel = nullptr;
    std::vector<Platform::Text*> cellLabels;
    Platform::Text* headline = nullptr;
    Platform::Text* multiplied = nullptr;
    Platform::Text* rejectText = nullptr;
    Platform::Button* reject = nullptr;
    Platform::GameObject* emojiBackground = nullptr;
    Platform::Image* emoji = nullptr;
    Platform::GameObject* groupObject = nullptr;
    Platform::Text* earned = nullptr;
    Platform::Button* claim = nullptr;
    Platform::Text* claimText = nullptr;
    Platform::RectTransform* needle = nullptr;
};

TEST_F(GameOverPanelTest, GaugePicksTheFirstCellRightOfTheNeedleElseTheLast) {
    Build(true);
    struct Case {
        float x;
        int multiplier;
    };
    // A cell counts only when it lies strictly to the right: at 200 the second cell no longer
    // does, so the third one pays 5. At 350 no cell is left on that side and the last one is used.
    for (const Case& c : std::vector<Case>{{50, 2}, {150, 3}, {200, 5}, {250, 5}, {350, 5}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(panel->MultiplierAt(c.x), c.multiplier);
    }
}

TEST_F(GameOverPanelTest, GaugeLayoutMultipliesTheRewardAndCreditsItOnceOnTheFirstCoin) {
    Build(true);
    Data().SetPlayerLevel(4);
    Open(true, 1250);
    EXPECT_EQ(cellLabels[0]->text(), "x2");
    EXPECT_EQ(cellLabels[2]->text(), "x5");
    EXPECT_EQ(earned->text(), "+1.250");
    // The needle stays between 150 and 160, where the next cell is the one at 200. The result is
    // therefore 3 x 1250 = 3750 after any number of frames.
    Step(5);
    EXPECT_EQ(multiplied->text(), "3.750");
    EXPECT_EQ(panel->ResultEarnedAmount(), 3750);
    EXPECT_TRUE(reject->GetGameObject().ActiveSelf());
    EXPECT_EQ(claimText->text(), "Continue");
    EXPECT_EQ(rejectText->text(), "Continue");

    claim->OnClick().Invoke();
    // This press and the reject press below come while the first one is being paid out. If either
    // counted, the balance would exceed 3750 or the journal would hold more than one load.
    claim->OnClick().Invoke();  // a second press is ignored
    reject->OnClick().Invoke();
    EXPECT_FALSE(claim->GetGameObject().ActiveSelf());
    // The earned text has run down to 0 by now, but the balance waits for a coin to land.
    StepSeconds(1.0f);
    EXPECT_EQ(earned->text(), "0");  // counted down
    EXPECT_EQ(Data().CurrencyAmount(), 0);
    // 1.76 s in total, past the first coin at 1.75 s and before the third at 1.85 s: the money is
    // in, and the level change is still to come.
    StepSeconds(0.76f);  // coin 0 lands 1.75 s after the press
    EXPECT_EQ(Data().CurrencyAmount(), 3750);
    EXPECT_TRUE(flow.journal.empty());
    StepSeconds(0.2f);                         // the last coin, 0.1 s later
    EXPECT_EQ(Data().CurrencyAmount(), 3750);  // never again at the last coin
    EXPECT_EQ(flow.journal, (std::vector<std::string>{"Dispose", "Load 5"}));
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(groupObject->ActiveSelf());
}

TEST_F(GameOverPanelTest, ButtonsLeadToTheNextLevelByTheLevelKindAndTheRaceOutcome) {
    struct Case {
        const char* name;
        bool ads;
        bool drag;
        bool success;
        bool pressReject;
        int earnedCoin;
        const char* headline;
        int dragLevelAfter;
        const char* load;
    };
    // In a runner level the outcome changes neither the headline nor the level loaded: player
    // level 7 leads to 8. In a race the player level stays at 7, and only a win moves the drag
    // level from 1 to 2.
    const std::vector<Case> cases = {
        {"runner failure, plain", false, false, false, false, 200, "LEVEL COMPLETED!", 1, "Load 8"},
        {"runner failure, gauge claim", true, false, false, false, 200, "LEVEL COMPLETED!", 1,
         "Load 8"},
        {"race won, plain", false, true, true, false, 300, "Race Won!", 2, "Load 7"},
        {"race won, gauge claim", true, true, true, false, 300, "Race Won!", 2, "Load 7"},
        {"race won, gauge reject", true, true, true, true, 300, "Race Won!", 2, "Load 7"},
        {"race lost, plain, nothing earned", false, true, false, false, 0, "Race Lost!", 1,
         "Load 7"},
        // The gauge layout's claim button used to take the success path after a lost race.
        {"race lost, gauge claim", true, true, false, false, 0, "Race Lost!", 1, "Load 7"},
        {"race lost, gauge reject", true, true, false, true, 0, "Race Lost!", 1, "Load 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.ads);
        Data().SetPlayerLevel(7);
        Data().SetDragLevel(1);
        Data().SetCurrencyAmount(0);
        flow.journal.clear();
        flow.isDrag = c.drag;
        Open(c.success, c.earnedCoin);
        EXPECT_EQ(headline->text(), c.headline);
        EXPECT_EQ(emoji->Sprite(), c.success ? "Emoji/Victory" : "Emoji/Defeat");
        Step();
        // Read before the press and compared with the balance afterwards, so claim and reject are
        // both held to the amount on display. The needle does not leave its cell, so the amount
        // cannot shift in between.
        const int reward = panel->ResultEarnedAmount();
        (c.pressReject ? reject : claim)->OnClick().Invoke();
        if (c.earnedCoin == 0) {
            // With a reward of 0 no coins are awaited, so both journal entries are there before
            // any time passes.
            EXPECT_EQ(flow.journal.size(), 2u) << "nothing to pay: the level loads at once";
        }
        StepSeconds(2.0f);
        EXPECT_EQ(Data().CurrencyAmount(), reward);
        EXPECT_EQ(Data().DragLevel(), c.dragLevelAfter);
        EXPECT_EQ(flow.journal, (std::vector<std::string>{"Dispose", c.load}));
        // Each case leaves with its own panel gone, so that the next one is the only panel working
        // on the shared data and journal.
        Platform::Destroy(*root);
        Platform::Destroy(panel->GetGameObject());
        Step();
    }
}

TEST_F(GameOverPanelTest, ASecondOpeningRefreshesWithoutRebindingAndUnlocksTheButtons) {
    Build(false);
    Data().SetPlayerLevel(2);
    Open(true, 100);
    claim->OnClick().Invoke();
    StepSeconds(2.0f);
    ASSERT_EQ(Data().CurrencyAmount(), 100);
    // A marker: if the second opening bound the cells again, it would write "x2" over this text.
    cellLabels[0]->SetText("untouched");

    Open(false, 20000);
    EXPECT_TRUE(claim->GetGameObject().ActiveSelf());
    // The first opening ended with a press that locked the buttons. Without the unlock the second
    // reward could not be claimed.
    EXPECT_TRUE(claim->Interactable());
    EXPECT_EQ(earned->text(), "+20K");
    EXPECT_EQ(cellLabels[0]->text(), "untouched");
    EXPECT_FALSE(reject->GetGameObject().ActiveSelf());
    claim->OnClick().Invoke();
    StepSeconds(2.0f);
    // 100 from the first opening plus 20000 from the second. A failed runner level pays its reward
    // too.
    EXPECT_EQ(Data().CurrencyAmount(), 20100);
}

// Amounts and level numbers at the top of the int range stay there instead of wrapping;
// a gauge without cells pays the plain reward; a missing level controller is logged, not a
// crash.
TEST_F(GameOverPanelTest, ItsLimitsAreSoundFormsNotCrashesOrWraps) {
    constexpr int kIntMax = std::numeric_limits<int>::max();
    Build(true);
    Data().SetPlayerLevel(kIntMax);
    // Reward, balance and level number each meet the limit here: three times the reward, its
    // credit and the level after this one all stay at 2147483647.
    Open(true, kIntMax);
    Step(5);
    EXPECT_EQ(panel->ResultEarnedAmount(), kIntMax) << "x3 of the largest reward saturates";
    claim->OnClick().Invoke();
    StepSeconds(2.0f);
    EXPECT_EQ(Data().CurrencyAmount(), kIntMax);
    EXPECT_EQ(flow.journal, (std::vector<std::string>{"Dispose", "Load 2147483647"}));

    // Binding no records shrinks the gauge to zero cells, so the 150 is paid without a multiplier.
    TestSupport::BindRecords(*panel, "_multiplierFields", {});
    Data().SetPlayerLevel(3);
    Open(true, 150);
    Step(5);
    EXPECT_EQ(panel->ResultEarnedAmount(), 150);
    // Five frames ran with the empty gauge, yet the log holds a single error, not one per frame.
    EXPECT_EQ(log.Count(Platform::LogType::Error), 1) << "the empty gauge is reported once";

    // The scene's LevelController, which cannot be had once the application quits.
    panel->SetLevelFlow(nullptr);
    TillerUtils::Detail::MarkApplicationQuitting();
    log.Clear();
    // A reward of 0 skips the coin flight, so the press reaches the level change at once and the
    // checks need no stepping. The panel still closes even though there is nothing to load with.
    Open(true, 0);
    claim->OnClick().Invoke();
    EXPECT_TRUE(log.Contains(Platform::LogType::Error, "no LevelController in the scene"));
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
}

}  // namespace

// The game over panel the game ships: wherever the needle stands on its path, the cell
// under it (by its "x<n>" label) is the multiplier paid. The gaps between cells belong
// to neither and are skipped.
using ShippedGameOverPanel = ProgressionTestSupport::ProgressionTest;

TEST_F(ShippedGameOverPanel, GaugePaysTheCellUnderTheNeedle) {
    Brisa::App::ConnectLevelStarts();
    const std::filesystem::path previousRoot = Platform::Resources::Root();
    // The resource root is global. It stays on the game's assets until the panel has been copied
    // and is then set back for whatever runs later.
    Platform::Resources::SetRoot(BRISA_ASSETS_DIR);
    Platform::GameObject* scene = Platform::Resources::LoadTemplate(Brisa::App::kGameScenePath);
    ASSERT_NE(scene, nullptr);
    // Only the panel is copied, not the whole scene. It goes under a new canvas, which its
    // rectangles are laid out against.
    Platform::Canvas& canvas = Platform::Ui::CreateCanvas("UiCanvas");
    Platform::GameObject& panelObject = Platform::Instantiate(
        scene->GetTransform().Find("UiCanvas/Panels/GameOver")->GetGameObject(),
        &canvas.GetTransform());
    Platform::Resources::SetRoot(previousRoot);
    const auto* panel = panelObject.GetComponent<GameOverPanel>();
    ASSERT_NE(panel, nullptr);
    Platform::Transform& gauge = *panelObject.GetTransform().Find("WithGauge/Gauge");
    const float start = gauge.Find("Start")->Position().x;
    const float end = gauge.Find("End")->Position().x;

    struct Cell {
        float left, right;
        int multiplier;
    };
    std::vector<Cell> cells;
    for (Platform::Transform* cell : gauge.Find("Cells")->Children()) {
        Platform::Vector3 corners[4];
        dynamic_cast<Platform::RectTransform&>(*cell).GetWorldCorners(corners);
        const std::string shown = cell->Find("Text")->GetComponent<Platform::Text>()->text();
        // Corners 0 and 2 are opposite corners of the rectangle, so their x values are its left
        // and right edges. A label such as "x5" loses its first character and reads as 5.
        cells.push_back({corners[0].x, corners[2].x, std::stoi(shown.substr(1))});
    }
    ASSERT_EQ(cells.size(), 5u);
    // The check below runs only while the needle is over a cell. Recording which cells were
    // reached keeps the test from passing on a path that misses some or all of them.
    std::set<std::size_t> visited;
    // The path is sampled one unit at a time and has to run from left to right; if start lay
    // beyond end, no cell would be visited and the last check would fail.
    for (float x = start; x <= end; x += 1.0f) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (x < cells[i].left || x > cells[i].right)
                continue;
            visited.insert(i);
            // MultiplierAt goes by the first field strictly right of the needle, while this goes
            // by the rectangle drawn. The two agree only if each cell but the last has its bound
            // field beyond its own right edge and no further than the left edge of the next cell.
            // Moving either in the scene can break the match.
            EXPECT_EQ(panel->MultiplierAt(x), cells[i].multiplier) << "needle at x " << x;
        }
    }
    EXPECT_EQ(visited.size(), cells.size()) << "the needle passes over every cell";
}
