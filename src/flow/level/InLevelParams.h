#pragma once
// InLevelParams: the outcome of a level as one record (won or lost, the coins earned, and
// what to do once it has been shown). Kept for views that report a level's end in place;
// the end-of-level flow itself passes GameOverPanelParams.

#include <functional>
#include <utility>

namespace Brisa::Game {

struct InLevelParams {
    bool IsSuccess = false;
    int EarnedCoin = 0;
    std::function<void()> OnCompleted;

    InLevelParams(bool isSuccess, int earnedCoin, std::function<void()> onCompleted)
        : IsSuccess(isSuccess), EarnedCoin(earnedCoin), OnCompleted(std::move(onCompleted)) {}
};

}  // namespace Brisa::Game
