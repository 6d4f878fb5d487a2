#pragma once
// ShiftUpUntilEndStep: teaches shifting up for the whole first drag race.
//
// While it runs, each time the needle enters the perfect zone (the shift controller's
// ReachedPerfectPercentage) the race freezes (time scale 0) and the hand taps the shift
// rectangle `_clickPosition` with "Click to Shift Up" above it; the player's shift
// (IncreasedGear) gives the time scale back (1) and stops the hand. The step completes
// when the race ends (RaceCompleted) or the car reaches its top gear (ReachedMaxGear).
//
// The frozen time scale is always given back: when the step completes, and when it is
// disposed or cancelled while frozen (the level left, the sequence torn down), so the game
// can never stay frozen without its prompt. Disposing also drops the race observers and
// stops a hand still shown, so a cancelled step does not freeze a later race.
//
// Editor fields: "_clickPosition" (a UI rectangle; its position is where the hand taps).

#include "framework/utils/Subscription.h"
#include "platform/core/Object.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/steps/PresenterStep.h"

namespace Brisa::Tutorial {

class ShiftUpUntilEndStep : public PresenterStep {
public:
    static constexpr const char* HandText = "Click to Shift Up";

    bool IsFreezingTime() const { return _frozeTime; }
    void SetClickPosition(Platform::RectTransform* rect) { _clickPosition = rect; }

    void Dispose() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    void OnStart() override;
    void OnComplete() override;

private:
    void OnReachedPerfectZone();
    void OnShiftedUp();
    void LetGoOfRace();
    void RestoreTimeScale();

    Platform::Ref<Platform::RectTransform> _clickPosition;
    bool _frozeTime = false;
    TillerUtils::Subscription _raceCompleted;
    TillerUtils::Subscription _reachedMaxGear;
    TillerUtils::Subscription _reachedPerfect;
    TillerUtils::Subscription _increasedGear;
};

inline const Platform::ComponentType<ShiftUpUntilEndStep> kShiftUpUntilEndStepComponentType{
    "ShiftUpUntilEndStep"};

}  // namespace Brisa::Tutorial
