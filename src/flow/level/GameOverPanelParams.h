#pragma once
// GameOverPanelParams: what the game over panel ("GameOverPanel") is opened with at the end
// of a level: whether the level was won and the base reward it pays. Both are fixed at
// construction.

#include <memory>
#include <string>

#include "navigation/PanelParams.h"

namespace Brisa::Game {

class GameOverPanelParams : public TillerNavigation::PanelParams {
public:
    static constexpr const char* PanelContentType = "GameOverPanel";

    GameOverPanelParams(bool isSuccess, int earnedCoin)
        : PanelParams(PanelContentType), _isSuccess(isSuccess), _earnedCoin(earnedCoin) {}

    bool IsSuccess() const { return _isSuccess; }
    int EarnedCoin() const { return _earnedCoin; }

    std::shared_ptr<TillerNavigation::PanelParams> CreateShallowCopy() const override {
        return std::shared_ptr<GameOverPanelParams>(new GameOverPanelParams(*this));
    }
    std::string ToString() const override {
        return "GameOverPanelParams(ContentType: " + ContentType +
               ", IsSuccess: " + (_isSuccess ? "true" : "false") +
               ", EarnedCoin: " + std::to_string(_earnedCoin) + ")";
    }

private:
    GameOverPanelParams(const GameOverPanelParams&) = default;

    bool _isSuccess;
    int _earnedCoin;
};

}  // namespace Brisa::Game
