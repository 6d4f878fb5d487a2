/*
 * Plays the player's climb in a window of recycled rows: the player's row keeps its place while
 * the rivals scroll down past it and re-enter at the top as new ones. UpdateProgress stores the
 * climb and fills the rows for the starting position; ReorderCompetitors then runs a sequence that
 * scales the player's row, calls Advance to start the scrolling, waits and scales back. Wrapped
 * rows return through OnSentToTop for fresh data. These steps share the player's row index, new
 * position and score set by SetCompetitors.
 */
#include "meta/leaderboard/LeaderboardCompetitorsFrame.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "platform/tween/Tween.h"
#include "stats/PlayerData.h"

namespace Brisa::Game {

using Platform::Tween;

namespace {

// The window the rows scroll in is twice the wrap distance.
constexpr float kWindowHeight = 2 * LeaderboardCompetitorsFrame::BottomToTopTransferringGap;

// The C++ remainder takes the sign of the dividend: -1 % 5 is -1, which becomes 4 here. The
// modulus must be positive.
int PositiveModulo(int value, int modulus) {
    const int rest = value % modulus;
    return rest < 0 ? rest + modulus : rest;
}

}  // namespace

void LeaderboardCompetitorsFrame::Awake() {
    for (const auto& row : _competitorElements) {
        if (LeaderboardCompetitorElement* element = row.Get())
            _sentToTopTokens.push_back(element->SentToTop.Add(
                [this](LeaderboardCompetitorElement& wrapped) { OnSentToTop(wrapped); }));
    }
}

// The sequence callbacks and the row handlers capture this, so both are taken down before the
// frame goes.
void LeaderboardCompetitorsFrame::OnDestroy() {
    StopReordering();
    for (std::size_t i = 0; i < _competitorElements.size() && i < _sentToTopTokens.size(); ++i) {
        if (LeaderboardCompetitorElement* element = _competitorElements[i].Get())
            element->SentToTop.Remove(_sentToTopTokens[i]);
    }
    _sentToTopTokens.clear();
}

// A negative placesAhead means a rival behind the player. The sum is made in 64 bits and clamped,
// so it neither overflows nor drops below 0. The random part is drawn anew on every call.
int LeaderboardCompetitorsFrame::RivalScore(int playerScore, int placesAhead) {
    const std::int64_t score = std::int64_t{playerScore} +
                               std::int64_t{placesAhead} * MetresPerPlace +
                               Platform::Rand::Range(0, 5);
    return static_cast<int>(std::clamp<std::int64_t>(score, 0, std::numeric_limits<int>::max()));
}

float LeaderboardCompetitorsFrame::MovementAmount() const {
    // One place is the window height divided by the row count, so with five rows a climb of 7
    // places scrolls 1.4 windows.
    return RowCount() > 0 ? static_cast<float>(_progressAmount) * kWindowHeight /
                                static_cast<float>(RowCount())
                          : 0.0f;
}

void LeaderboardCompetitorsFrame::SetCompetitors(int playerCurrentPosition, int progressAmount) {
    _playerNewPosition = playerCurrentPosition - progressAmount;
    // New positions 1 and 2 put the player in row index 1, and 3 or lower down the table in index
    // 2. For a new first place, the row above therefore ends at position 0 and shows no number.
    _playerArrayPosition = std::clamp(_playerNewPosition, 2, 3) - 1;
    _playerScore = PlayerData::Instance().LeaderboardScore();
    const LeaderboardDatabase* database = _database.Get();
    for (int i = 0; i < RowCount(); ++i) {
        LeaderboardCompetitorElement* row = _competitorElements[static_cast<std::size_t>(i)].Get();
        if (!row)
            continue;
        const bool isPlayer = i == _playerArrayPosition;
        if (isPlayer) {
            _playerElement = row;
            row->GetTransform().SetAsLastSibling();
        }
        row->SetIsPlayer(isPlayer);
        // The frame follows the position the player will reach, not the one the climb starts from.
        row->SetOuterFrame(_playerNewPosition == 1);
        const int score =
            isPlayer ? _playerScore : RivalScore(_playerScore, _playerArrayPosition - i);
        // Positions are those before the climb: with the player at 10 in row index 2, the rows
        // show 8, 9, 10, 11 and so on.
        row->SetData(database ? database->GetName(isPlayer) : "",
                     playerCurrentPosition + i - _playerArrayPosition,
                     database ? database->GetFlag(isPlayer) : "", score);
    }
}

void LeaderboardCompetitorsFrame::UpdateProgress(int playerCurrentPosition, float movementTime,
                                                 int progressAmount) {
    // ReorderCompetitors reads both values later, so UpdateProgress has to come first.
    _progressAmount = progressAmount;
    _reorderingTime = movementTime;
    SetCompetitors(playerCurrentPosition, progressAmount);
}

void LeaderboardCompetitorsFrame::ReorderCompetitors(std::function<void()> onSequenceCompleted) {
    // Stopping clears the stored callback, so it must happen before the new one is kept. An
    // interrupted run never calls its own callback.
    StopReordering();
    Reset();
    _onSequenceCompleted = std::move(onSequenceCompleted);
    LeaderboardCompetitorElement* player = _playerElement.Get();
    if (!player) {
        OrderingCompleted.Invoke();
        // The member is emptied before the call, so a callback that starts another reordering can
        // store its successor.
        if (auto done = std::exchange(_onSequenceCompleted, nullptr))
            done();
        return;
    }
    Platform::Transform& row = player->GetTransform();
    _sequence =
        Tween::Sequence()
            .Append(Tween::Scale(row, CompetitorElementScaleAmount, CompetitorElementScaleTime)
                        .SetEase(Platform::Ease::Linear))
            .AppendCallback([this] {
                // Without progress nothing scrolls, but the pulse and the wait still play.
                if (_progressAmount != 0)
                    Advance();
            })
            .AppendInterval(_reorderingTime)
            .Append(
                Tween::Scale(row, 1.0f, CompetitorElementScaleTime).SetEase(Platform::Ease::Linear))
            .AppendCallback([this] {
                OrderingCompleted.Invoke();
                // The player's row never scrolls, so its own Update does not restore the clipping;
                // it is done here.
                if (LeaderboardCompetitorElement* shown = _playerElement.Get())
                    shown->SetElementMask(true);
                if (auto done = std::exchange(_onSequenceCompleted, nullptr))
                    done();
            });
    _sequence.SetTarget(*this);
}

void LeaderboardCompetitorsFrame::Advance() {
    const int rows = RowCount();
    if (rows == 0)
        return;
    if (LeaderboardCompetitorElement* player = _playerElement.Get())
        player->UpdatePosition(_playerNewPosition, _reorderingTime, _playerScore);
    // Whole rounds of the window bring the rows back to the same order, so only the remainder
    // decides which rivals the player overtakes.
    const int climbed = PositiveModulo(_progressAmount, rows);
    for (int i = 0; i < rows; ++i) {
        LeaderboardCompetitorElement* row = _competitorElements[static_cast<std::size_t>(i)].Get();
        if (!row || i == _playerArrayPosition)
            continue;
        // Counts how far above the player a row lies, wrapping round the window. With five rows,
        // the player at index 2 and a climb of 7, climbed is 2: rows 1 and 0 (distances 1 and 2)
        // are passed, rows 4 and 3 (distances 3 and 4) are not. A passed rival drops one place and
        // scrolls one unit further, to end below the player.
        const int passes = PositiveModulo(_playerArrayPosition - i, rows) <= climbed ? 1 : 0;
        const int position = row->Position + passes;
        // Set at once, before the scroll starts, because OnSentToTop works from the row's
        // Position.
        row->UpdatePosition(position, 0, RivalScore(_playerScore, _playerNewPosition - position));
        row->StartMoving(static_cast<float>(passes) * OneUnitMovementAmount + MovementAmount(),
                         _reorderingTime, -BottomToTopTransferringGap, BottomToTopTransferringGap);
    }
}

void LeaderboardCompetitorsFrame::OnSentToTop(LeaderboardCompetitorElement& row) {
    const LeaderboardDatabase* database = _database.Get();
    // Re-entering at the top puts the row a full window higher in the table: with five rows, 11
    // becomes 6, and 1 after a second wrap.
    const int position = row.Position - RowCount();
    row.SetData(database ? database->GetName(false) : "", position,
                database ? database->GetFlag(false) : "",
                RivalScore(_playerScore, _playerNewPosition - position));
}

void LeaderboardCompetitorsFrame::StopReordering() {
    _sequence.Kill();
    _onSequenceCompleted = nullptr;
    for (const auto& row : _competitorElements) {
        if (LeaderboardCompetitorElement* element = row.Get())
            element->StopMoving();
    }
    // A sequence killed in mid-pulse would leave the row enlarged.
    if (LeaderboardCompetitorElement* player = _playerElement.Get())
        player->GetTransform().SetLocalScale(Platform::Vector3(1.0f));
}

void LeaderboardCompetitorsFrame::Reset() {
    for (const auto& row : _competitorElements) {
        if (LeaderboardCompetitorElement* element = row.Get())
            element->Reset();
    }
}

void LeaderboardCompetitorsFrame::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_database", _database);
    Platform::Field(visitor, "_selfRectTransform", _selfRectTransform);
    Platform::Field(visitor, "_competitorElements", _competitorElements);
}

}  // namespace Brisa::Game
