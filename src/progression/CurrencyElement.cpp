/*
 * Keeps a text label in step with the player's balance and rocks a container when
 * InsufficientFundOccured is raised. Start takes the opening balance and subscribes two handlers;
 * OnDestroy needs the tokens it stores to undo that. A balance change starts a tween whose setter
 * writes _shownCoin and the label, while _currentCoin holds the amount the next count starts from.
 * The tweens that capture this are targeted at it, so that one Kill can end them.
 */
#include "progression/CurrencyElement.h"

#include "flow/GameController.h"
#include "platform/core/FieldVisitor.h"
#include "platform/tween/Tween.h"
#include "progression/KiloFormat.h"
#include "stats/GameStatKeys.h"
#include "stats/PlayerData.h"

namespace Brisa::Game {

void CurrencyElement::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_currencyText", _currencyText);
    Platform::Field(visitor, "_coinContainer", _coinContainer);
}

void CurrencyElement::Start() {
    _currentCoin = PlayerData::Instance().CurrencyAmount();
    ShowAmount(_currentCoin);
    _currencyToken =
        PlayerData::Stats()[StatKeys::CurrencyAmount].Changed.Add([this] { OnCurrencyChanged(); });
    _insufficientToken = GameController::InsufficientFundOccured.Add([this] { ShakeElement(); });
}

void CurrencyElement::OnDestroy() {
    if (MorStats::BaseStat* stat = PlayerData::Stats().Find(StatKeys::CurrencyAmount))
        stat->Changed.Remove(_currencyToken);
    GameController::InsufficientFundOccured.Remove(_insufficientToken);
    Platform::Tween::Kill(*this);
}

void CurrencyElement::OnCurrencyChanged() {
    const int target = PlayerData::Instance().CurrencyAmount();
    // Counting starts at the settled amount: with 100 settled and a balance of 250, the label runs
    // from 100 to 250.
    _shownCoin = _currentCoin;
    _countTween.Kill();
    _countTween = Platform::Tween::To<int>([this] { return _shownCoin; },
                                           [this](int value) {
                                               _shownCoin = value;
                                               ShowAmount(value);
                                           },
                                           target, CountDuration)
                      .SetTarget(*this);
    Platform::Tween::DelayedCall(CountDuration, [this] {
        _currentCoin = PlayerData::Instance().CurrencyAmount();
    }).SetTarget(*this);
}

void CurrencyElement::ShowAmount(int amount) {
    if (_currencyText)
        _currencyText->SetText(KiloFormatter::KiloFormat(amount));
}

void CurrencyElement::ShakeElement() {
    if (!_coinContainer)
        return;
    Platform::Transform& container = *_coinContainer;
    Platform::Tween::Kill(container, true);
    container.SetLocalEulerAngles({0, 0, 0});
    // The first tilt is set directly because the tween covers only the way from 5° to -5°; Restart
    // takes each further loop back to 5°.
    container.SetLocalEulerAngles({0, 0, ShakeAngle});
    Platform::Tween::LocalRotate(container, {0, 0, -ShakeAngle}, ShakeStepDuration)
        .SetLoops(ShakeLoops, Platform::LoopType::Restart)
        .OnComplete([&container] {
            container.SetLocalEulerAngles({0, 0, 0});
        });
}

}  // namespace Brisa::Game
