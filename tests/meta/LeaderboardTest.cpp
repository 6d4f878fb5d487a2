// The league table of the shipped game (its popup, leagues, flags and names), opened the way
// a leaderboard gate opens it, on saves that put the player where each case needs them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "helpers/GameSession.h"
#include "helpers/TempDir.h"
#include "meta/leaderboard/LeaderboardPopup.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"
#include "stats/PlayerData.h"

namespace {

using Brisa::Game::LeaderboardCompetitorElement;
using Brisa::Game::LeaderboardPopup;
using Brisa::Game::LeaderboardTableElement;
using Brisa::Game::LeagueIndicatorState;
using Brisa::Game::PlayerData;
using TillerNavigation::Nav;

constexpr const char* kPopup = "PopupCanvas/PopupRoot/Leaderboard";

class Leaderboard : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<TestSupport::GameSession>(dir.Path() / "data");
        ASSERT_NE(game->Root(), nullptr);
        game->Seconds(1.5f);  // the first level is up, its run waiting for the first tap
    }
    void TearDown() override { game.reset(); }

    PlayerData& Data() { return PlayerData::Instance(); }
    LeaderboardPopup& Popup() { return game->Get<LeaderboardPopup>(kPopup); }
    LeaderboardTableElement& Table() { return *Popup().Table(); }
    bool IsShown() { return Nav::Popup()->CompareActiveContentType("LeaderboardPopup"); }

    // What a leaderboard gate does, then the popup's opening animation.
    void Open() {
        Nav::Popup()->Register(LeaderboardPopup::PopupContentType,
                               TillerNavigation::NavigationType::Stack);
        game->Seconds(0.1f);
        ASSERT_TRUE(IsShown());
    }
    void WaitUntilClosed() {
        for (int frame = 0; frame < 600 && IsShown(); ++frame)
            game->Seconds(1.0f / 60);
        ASSERT_FALSE(IsShown()) << "the popup closes by itself";
    }
    std::vector<LeaderboardCompetitorElement*> Rows() {
        std::vector<LeaderboardCompetitorElement*> rows;
        for (const auto& row :
             Table()
                 .GetComponentInChildren<Brisa::Game::LeaderboardCompetitorsFrame>(true)
                 ->Competitors())
            rows.push_back(row.Get());
        return rows;
    }
    int PlayerRow() {
        const auto rows = Rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->IsPlayer)
                return static_cast<int>(i);
        return -1;
    }
    LeagueIndicatorState Badge(int league) {
        return game
            ->Get<Brisa::Game::LeaderboardLeagueIndicatorElement>(
                std::string(kPopup) + "/Table/Badges/Badge_" + std::to_string(league))
            .State();
    }
    std::string LeagueLabel() {
        return game->Get<Platform::Text>(std::string(kPopup) + "/Table/League").text();
    }
    const Brisa::Game::LeagueData& League(int index) {
        return Table().Leagues()->Leagues[static_cast<std::size_t>(index)];
    }
    void Place(int league, int position, int placesToClimb = 0, int score = 0) {
        Data().SetLeaderboardLeagueIndex(league);
        Data().SetLeaderboardPosition(position);
        Data().SetLeaderboardPlacesToClimb(placesToClimb);
        Data().SetLeaderboardScore(score);
    }

    TestSupport::TempDir dir{"brisa-leaderboard"};
    std::unique_ptr<TestSupport::GameSession> game;
};

}  // namespace

// Every new save holds league index -1 (the stat is seeded with its default at start-up),
// so asking whether the stat exists would never see a first opening: a negative index is
// what counts.
TEST_F(Leaderboard, TheFirstOpeningOnAFreshSaveEntersTheFirstLeagueAtItsPlayerCount) {
    EXPECT_EQ(Data().LeaderboardLeagueIndex(), -1);
    Open();
    EXPECT_EQ(Data().LeaderboardLeagueIndex(), 0);
    EXPECT_EQ(Data().LeaderboardPosition(), League(0).PlayerCount);
    EXPECT_EQ(LeagueLabel(), League(0).LeagueName + " LEAGUE");
    EXPECT_EQ(Badge(0), LeagueIndicatorState::Current);
    for (int league = 1; league < 5; ++league)
        EXPECT_EQ(Badge(league), LeagueIndicatorState::Locked) << league;

    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 6u);
    ASSERT_EQ(PlayerRow(), 2) << "far from the top: the third row";
    EXPECT_EQ(rows[2]->NameText()->text(), "YOU");
    EXPECT_EQ(rows[2]->CountryFlag()->Sprite(), "Icons/Flags/row");
    EXPECT_EQ(rows[2]->PositionText()->text(), "#" + std::to_string(League(0).PlayerCount));
    EXPECT_EQ(rows[0]->PositionText()->text(), "#" + std::to_string(League(0).PlayerCount - 2));
    for (int i : {3, 4, 5})
        EXPECT_EQ(rows[static_cast<std::size_t>(i)]->ScoreText()->text(), "0m")
            << "behind a 0 m player";
    EXPECT_GE(rows[0]->HighScore, 20);
    EXPECT_LE(rows[0]->HighScore, 24);
    EXPECT_TRUE(rows[2]->OuterFrame()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rows[0]->OuterFrame()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rows[2]->Background()->Maskable()) << "the player's row grows over the window";
    WaitUntilClosed();
    EXPECT_TRUE(rows[2]->Background()->Maskable()) << "and is clipped again once it is back";
}

// The player's row is the second while they are first or second, the third otherwise; with
// the player first, the row above them would be place 0, and shows no number.
TEST_F(Leaderboard, ThePlayersRowAndTheNumbersAroundIt) {
    struct Case {
        int position;
        int playerRow;
        const char* topRowNumber;
    };
    const int last = 4;
    for (const Case& c : {Case{1, 1, ""}, Case{2, 1, "#1"}, Case{3, 2, "#1"}, Case{9, 2, "#7"}}) {
        SCOPED_TRACE(c.position);
        Place(last, c.position);
        Open();
        EXPECT_EQ(PlayerRow(), c.playerRow);
        EXPECT_EQ(Rows()[static_cast<std::size_t>(c.playerRow)]->PositionText()->text(),
                  "#" + std::to_string(c.position));
        EXPECT_EQ(Rows()[0]->PositionText()->text(), c.topRowNumber);
        WaitUntilClosed();
    }
}

TEST_F(Leaderboard, FirstPlaceMovesThePlayerToTheBottomOfTheNextLeague) {
    Place(0, 1);
    Open();
    EXPECT_EQ(Data().LeaderboardLeagueIndex(), 1);
    EXPECT_EQ(LeagueLabel(), League(1).LeagueName + " LEAGUE");
    EXPECT_EQ(Badge(0), LeagueIndicatorState::Passed);
    EXPECT_EQ(Badge(1), LeagueIndicatorState::Current);
    EXPECT_EQ(Badge(2), LeagueIndicatorState::Locked);
    EXPECT_EQ(Rows()[2]->PositionText()->text(), "#" + std::to_string(League(1).PlayerCount));
    WaitUntilClosed();
    EXPECT_EQ(Data().LeaderboardPosition(), League(1).PlayerCount) << "stored with the showing";
}

// A stored index beyond the leagues (a save from a game with more of them) reads as the
// last league.
TEST_F(Leaderboard, FirstPlaceInTheLastLeagueStaysAndTheAutoClosingPopupGoesAtOnce) {
    for (int stored : {4, 9}) {
        SCOPED_TRACE(stored);
        Place(stored, 1, 5);
        Open();
        for (int league = 0; league < 4; ++league)
            EXPECT_EQ(Badge(league), LeagueIndicatorState::Passed) << league;
        EXPECT_EQ(Badge(4), LeagueIndicatorState::Current);
        EXPECT_EQ(LeagueLabel(), League(4).LeagueName + " LEAGUE");
        EXPECT_TRUE(Table().IsLeaderboardCompleted());
        game->Seconds(0.5f);  // opened (0.3 s), then closed at once (0.2 s): no pulse, no climb
        EXPECT_FALSE(IsShown());
        EXPECT_EQ(Data().LeaderboardLeagueIndex(), stored);
        EXPECT_EQ(Data().LeaderboardPosition(), 1);
    }
}

// The places the runs earned are climbed at the next showing: the rows scroll past the
// player's row, and afterwards the window again reads as consecutive places from top to
// bottom around the player's new one, each row on its own slot.
TEST_F(Leaderboard, TheEarnedPlacesAreClimbedAndTheWindowStaysInOrder) {
    struct Case {
        int places;
        int position;  // before; league 1 (not the last) so that nothing moves leagues
        int expected;
    };
    for (const Case& c : {Case{1, 60, 59}, Case{2, 60, 58}, Case{6, 60, 54}, Case{7, 60, 53},
                          Case{13, 60, 47}, Case{4, 3, 1}, Case{500, 60, 1}}) {
        SCOPED_TRACE(testing::Message() << c.places << " places from " << c.position);
        Place(1, c.position, c.places, 1200);
        Open();
        WaitUntilClosed();
        EXPECT_EQ(Data().LeaderboardPosition(), c.expected);
        EXPECT_EQ(Data().LeaderboardPlacesToClimb(), 0) << "used up";

        std::vector<LeaderboardCompetitorElement*> byHeight = Rows();
        std::sort(byHeight.begin(), byHeight.end(), [](auto* a, auto* b) {
            return a->Rect()->AnchoredPosition().y > b->Rect()->AnchoredPosition().y;
        });
        const int playerSlot = static_cast<int>(
            std::find_if(byHeight.begin(), byHeight.end(), [](auto* r) { return r->IsPlayer; }) -
            byHeight.begin());
        for (int slot = 0; slot < 6; ++slot) {
            LeaderboardCompetitorElement* row = byHeight[static_cast<std::size_t>(slot)];
            EXPECT_EQ(row->Position, c.expected + slot - playerSlot) << "slot " << slot;
            EXPECT_NEAR(row->Rect()->AnchoredPosition().y, 156.25f - 62.5f * slot, 0.5f);
            if (!row->IsPlayer) {
                EXPECT_EQ(row->HighScore > 1200, row->Position < c.expected)
                    << "rivals ahead lead, rivals behind trail";
            }
        }
        EXPECT_EQ(byHeight[static_cast<std::size_t>(playerSlot)]->ScoreText()->text(), "1200m");
    }
}
