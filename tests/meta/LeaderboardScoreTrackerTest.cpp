// The honest standing: each runner level's distance raises the leaderboard score and buys
// places at the price of the league the player will be in at the next showing.

#include <gtest/gtest.h>

#include "meta/leaderboard/LeaderboardScoreTracker.h"
#include "platform/resources/Resources.h"
#include "progression/FieldBinder.h"
#include "progression/ProgressionTestSupport.h"
#include "runner/controllers/InLevelController.h"

namespace {

using Brisa::Game::LeaderboardScoreTracker;
using Brisa::Game::LeagueData;
using Brisa::Runner::InLevelController;

// The shipped leagues: 30 m a place in the first, 40 m in the second.
class ScoreTracker : public ProgressionTestSupport::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        _previousRoot = Platform::Resources::Root();
        Platform::Resources::SetRoot(BRISA_ASSETS_DIR);
        auto* leagues = Platform::Resources::Load<Brisa::Game::LeagueDataList>("Meta/Leagues");
        ASSERT_NE(leagues, nullptr);
        ASSERT_EQ(leagues->Leagues[0].ScorePerProgress(), 30);
        ASSERT_EQ(leagues->Leagues[1].ScorePerProgress(), 40);
        car = &Create("PlayerCar");
        car->SetTag("Player");
        auto& tracker = Create("Tracker").AddComponent<LeaderboardScoreTracker>();
        TestSupport::Bind(tracker, "_leagueData", leagues);
    }
    void TearDown() override {
        Platform::Resources::SetRoot(_previousRoot);
        ProgressionTest::TearDown();
    }
    // A run from z = 2 that drives `metres` and ends won or lost.
    void Run(float metres, bool won) {
        car->GetTransform().SetPosition({0, 0, 2});
        InLevelController::GameStarted.Invoke();
        car->GetTransform().SetPosition({1.5f, 0, 2 + metres});
        InLevelController::GameEnded.Invoke(won);
    }

    Platform::GameObject* car = nullptr;

private:
    std::filesystem::path _previousRoot;
};

}  // namespace

TEST(LeaderboardPlaces, DistanceBuysPlacesAtTheLeaguePriceAndAWinAtLeastOne) {
    const LeagueData league{"TEST", 10, 300};  // 30 m a place
    const LeagueData free{"FREE", 0, 0};
    struct Case {
        int distance;
        bool won;
        const LeagueData* league;
        int places;
    };
    for (const Case& c :
         {Case{215, true, &league, 7}, Case{215, false, &league, 7}, Case{29, false, &league, 0},
          Case{29, true, &league, 1}, Case{0, true, &league, 1}, Case{500, true, &free, 1},
          Case{500, false, nullptr, 0}, Case{-40, false, &league, 0}}) {
        SCOPED_TRACE(testing::Message() << c.distance << (c.won ? " won" : " lost"));
        EXPECT_EQ(LeaderboardScoreTracker::PlacesBought(c.distance, c.won, c.league), c.places);
    }
}

TEST_F(ScoreTracker, EachRunAddsItsDistanceAndThePlacesItBought) {
    Run(215.7f, true);
    EXPECT_EQ(Data().LeaderboardScore(), 215) << "whole metres";
    EXPECT_EQ(Data().LeaderboardPlacesToClimb(), 7) << "the first league before any showing";
    Run(20, true);
    EXPECT_EQ(Data().LeaderboardScore(), 235);
    EXPECT_EQ(Data().LeaderboardPlacesToClimb(), 8) << "a short won run still buys a place";
    Run(50, false);
    EXPECT_EQ(Data().LeaderboardPlacesToClimb(), 9);

    // Waiting at first place of the first league: the next showing moves the player up, so
    // the runs meanwhile are priced in the second league.
    Data().SetLeaderboardLeagueIndex(0);
    Data().SetLeaderboardPosition(1);
    Data().SetLeaderboardPlacesToClimb(0);
    Run(200, false);
    EXPECT_EQ(Data().LeaderboardPlacesToClimb(), 5);

    // A car that was knocked back behind its start drove nothing.
    car->GetTransform().SetPosition({0, 0, 10});
    InLevelController::GameStarted.Invoke();
    car->GetTransform().SetPosition({0, 0, 6});
    InLevelController::GameEnded.Invoke(false);
    EXPECT_EQ(Data().LeaderboardScore(), 485);
}
