/*
 * Keeps a turntable spinning and the right car copy on it. Start and later level starts both go
 * through Refresh, which restarts the spin and then lets PlaceCar decide whether the car must
 * change. The level events are held only while the component is enabled, and a completed level
 * kills just the spin, leaving the car in place.
 */
#include "assembly/pieces/PodiumView.h"

#include <utility>

#include "assembly/CarLevelsByEndReached.h"
#include "assembly/ItemHolders.h"
#include "flow/level/LevelBehaviour.h"
#include "platform/core/FieldVisitor.h"
#include "platform/resources/Instantiate.h"
#include "platform/tween/Tween.h"
#include "stats/PlayerData.h"

namespace Brisa::Game {

void PodiumView::OnEnable() {
    _completedToken = LevelBehaviour::Completed.Add([this](bool) { StopSpinning(); });
    _startedToken = LevelBehaviour::Started.Add([this] {
        // A level may start before this component's Start has run; the first Refresh is then left
        // to Start.
        if (_started)
            Refresh();
    });
}

void PodiumView::OnDisable() {
    LevelBehaviour::Completed.Remove(std::exchange(_completedToken, 0));
    LevelBehaviour::Started.Remove(std::exchange(_startedToken, 0));
}

void PodiumView::Start() {
    _started = true;
    Refresh();
}

void PodiumView::Refresh() {
    Spin();
    PlaceCar();
}

void PodiumView::Spin() {
    if (!_model)
        return;
    // Without this, each level start would add another endless tween to the same transform.
    Platform::Tween::Kill(*_model);
    // The turn is relative, so it continues from whatever angle the last stop left. Each loop
    // covers a full 360°, so the restart shows no jump.
    Platform::Tween::LocalRotate(*_model, Platform::Vector3(0, 360, 0), _spinPeriod,
                                 Platform::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Platform::Ease::Linear)
        .SetLoops(-1, Platform::LoopType::Restart);
}

void PodiumView::StopSpinning() {
    if (_model)
        Platform::Tween::Kill(*_model);
}

void PodiumView::PlaceCar() {
    if (!_model)
        return;
    const int carLevel = CarLevelsByEndReached::GetCarLevelByEndReached(
        PlayerData::Instance().EndGameReachedCount());
    // Both tests matter: the level alone would keep the table empty if the copy had been lost.
    if (_shownCar && carLevel == _shownCarLevel)
        return;
    if (_shownCar)
        Platform::Destroy(*_shownCar);
    // Cleared before the lookup so that, when no car is found, GetShownCar gives null and the next
    // Refresh tries again.
    _shownCar.Reset();
    ItemHolders* holders = ItemHolders::Instance();
    Car* car = holders ? holders->CarHolder().GetCarByLevel(carLevel) : nullptr;
    if (!car)
        return;
    Platform::GameObject& copy = Platform::Instantiate(car->GetGameObject(), _model.Get());
    copy.GetTransform().SetLocalPosition(Platform::Vector3(0));
    _shownCar = &copy;
    _shownCarLevel = carLevel;
}

void PodiumView::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_model", _model);
    Platform::Field(visitor, "_spinPeriod", _spinPeriod);
}

}  // namespace Brisa::Game
