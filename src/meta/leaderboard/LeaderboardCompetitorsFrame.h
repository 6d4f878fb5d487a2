#pragma once
// LeaderboardCompetitorsFrame: the window of K rows (top to bottom) that fakes a long
// list around the player's row.
//
// SetCompetitors(P, N), for a player at position P about to climb N places:
//   1. the new position is P − N; the player's row is row r = clamp(P − N, 2, 3) − 1 (the
//      second row while the new position is 1 or 2, the third otherwise), drawn last so
//      it lies over the others, not clipped, framed (first-place frame at new position 1);
//   2. row i shows position P + i − r; the player's row shows "YOU", the "row" flag and
//      the player's score S, every other row a random rival and flag with
//      RivalScore(S, r − i);
//   3. RivalScore(S, placesAhead) = max(0, S + placesAhead × 10 + random 0..4): about ten
//      metres per place around the player's score, so the rows above lead and the rows
//      below trail. (With S = 0 the rows below all show 0 m.)
// ReorderCompetitors(onSequenceCompleted): every row back to its place, then the player's
// row grows to 1.1 in 0.5 s; at that point, when N is not 0, the climb starts (below); after
// the reordering time it shrinks back to 1 in 0.5 s, OrderingCompleted is raised, the row
// is clipped again and onSequenceCompleted runs. Linear, on game time.
// The climb, with T the reordering time: the player's row counts its position to P − N
// over T (its score stays). Every other row i gains c = 1 place when ((r − i) mod K) ≤
// (N mod K) (taken in 0 … K − 1), else 0, is given the score for its new place at once,
// and scrolls down c × 62.5 + N × 375 / K units over T between the bounds ±187.5; a row
// that leaves the bottom re-enters at the top as a new rival K places higher
// (SentToTop). So N places scroll past the player's row and the rows keep their spacing.
//
// Editor fields: "_database" (LeaderboardDatabase), "_selfRectTransform" (RectTransform),
// "_competitorElements" (list of LeaderboardCompetitorElement, top to bottom).

#include <functional>
#include <vector>

#include "framework/utils/Event.h"
#include "meta/leaderboard/LeaderboardCompetitorElement.h"
#include "meta/leaderboard/LeaderboardDatabase.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/RectTransform.h"

namespace Brisa::Game {

class LeaderboardCompetitorsFrame : public Platform::Behaviour {
public:
    static constexpr float CompetitorElementScaleAmount = 1.1f;
    static constexpr float CompetitorElementScaleTime = 0.5f;
    static constexpr float CompetitorElementHeight = 54.0f;
    static constexpr float GapBetweenCompetitorElements = 8.5f;
    static constexpr float OneUnitMovementAmount = 62.5f;
    static constexpr float BottomToTopTransferringGap = 187.5f;
    static constexpr int CompetitorElementCountAboveTheFirstPosition = 1;
    static constexpr int MetresPerPlace = 10;

    TillerUtils::Event<> OrderingCompleted;

    void SetCompetitors(int playerCurrentPosition, int progressAmount);
    void UpdateProgress(int playerCurrentPosition, float movementTime, int progressAmount);
    void ReorderCompetitors(std::function<void()> onSequenceCompleted);
    // Stops the pulse and the climb where they are (the popup closed meanwhile): nothing
    // more happens until the next SetCompetitors.
    void StopReordering();
    void Reset();

    float MovementAmount() const;
    static int RivalScore(int playerScore, int placesAhead);
    LeaderboardCompetitorElement* PlayerElement() const { return _playerElement.Get(); }
    int PlayerArrayPosition() const { return _playerArrayPosition; }
    const std::vector<Platform::Ref<LeaderboardCompetitorElement>>& Competitors() const {
        return _competitorElements;
    }

    void Awake() override;
    void OnDestroy() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    int RowCount() const { return static_cast<int>(_competitorElements.size()); }
    void Advance();
    void OnSentToTop(LeaderboardCompetitorElement& row);

    Platform::Ref<LeaderboardDatabase> _database;
    Platform::Ref<Platform::RectTransform> _selfRectTransform;
    std::vector<Platform::Ref<LeaderboardCompetitorElement>> _competitorElements;
    Platform::Ref<LeaderboardCompetitorElement> _playerElement;
    float _reorderingTime = 0;
    int _progressAmount = 0;
    int _playerNewPosition = 0;
    int _playerArrayPosition = 0;
    int _playerScore = 0;
    Platform::SequenceHandle _sequence;
    std::function<void()> _onSequenceCompleted;
    std::vector<TillerUtils::EventToken> _sentToTopTokens;
};

inline const Platform::ComponentType<LeaderboardCompetitorsFrame>
    kLeaderboardCompetitorsFrameComponentType{"LeaderboardCompetitorsFrame"};

}  // namespace Brisa::Game
