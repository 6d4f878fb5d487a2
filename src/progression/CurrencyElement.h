#pragma once
// The HUD's currency counter. On its first frame it shows the balance (KiloFormat) and
// listens to the "CurrencyAmount" stat and to GameController::InsufficientFundOccured;
// it stops listening when destroyed.
//
// A currency change counts the label from the last settled amount to the new balance in
// 1 s (scaled time). 1 s after the change the new balance becomes the settled amount, so a
// second change inside that second stops the running count and counts again from the
// amount settled before the first.
// ShakeElement rocks _coinContainer between 5° and -5° about z three times in 0.1 s steps
// and leaves it upright.
//
// Editor fields: "_currencyText" (Text), "_coinContainer" (Transform).

#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Text.h"

namespace Brisa::Game {

class CurrencyElement : public Platform::Behaviour {
public:
    static constexpr float CountDuration = 1.0f;
    static constexpr float ShakeAngle = 5.0f;
    static constexpr float ShakeStepDuration = 0.1f;
    static constexpr int ShakeLoops = 3;

    void Start() override;
    void OnDestroy() override;
    void ShakeElement();

    int CurrentCoin() const { return _currentCoin; }
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void OnCurrencyChanged();
    void ShowAmount(int amount);

    Platform::Ref<Platform::Text> _currencyText;
    Platform::Ref<Platform::Transform> _coinContainer;
    int _currentCoin = 0;
    int _shownCoin = 0;
    Platform::TweenHandle _countTween;
    TillerUtils::EventToken _currencyToken = 0;
    TillerUtils::EventToken _insufficientToken = 0;
};

inline const Platform::ComponentType<CurrencyElement> kCurrencyElementComponentType{
    "CurrencyElement"};

}  // namespace Brisa::Game
