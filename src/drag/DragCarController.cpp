/*
 * Runs the player's drag car, adding gears and two multipliers to the shared race movement. Start
 * swaps in the model for the current car level, copies its speed table and acceleration, announces
 * itself and only then subscribes to the race. While driving, the current gear sets the speed
 * limit, so the car stops gaining speed at each gear's top until ShiftUp raises the gear.
 */
#include "drag/DragCarController.h"

#include "assembly/ItemHolders.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/resources/Instantiate.h"
#include "platform/tween/Tween.h"
#include "progression/LevelExperienceController.h"

namespace Brisa::Game {
namespace {

constexpr float kPopInScale = 0.1f;
constexpr float kPopInTime = 0.5f;

// GetTires returns a reference, so the empty list must outlive the call; hence the static.
const DragCarBase::TransformList& NoTires() {
    static const DragCarBase::TransformList none;
    return none;
}

int CurrentCarLevel(const Platform::Scene& scene) {
    const auto* experience = scene.FindObjectOfType<LevelExperienceController>();
    // Without an experience controller in the scene the car level counts as 1.
    return experience ? experience->GetLevel() : 1;
}

}  // namespace

void DragCarController::Start() {
    SpawnModelOfCurrentLevel();
    TakeCarData();
    _isInitialized = true;
    // Comes after TakeCarData so that listeners find the model, gear speeds and acceleration
    // already set.
    Initialized.Invoke(this);
    RegisterEvents();
}

void DragCarController::SpawnModelOfCurrentLevel() {
    Platform::Scene& scene = GetGameObject().GetScene();
    const auto* holders = scene.FindObjectOfType<ItemHolders>();
    DragCar* model =
        holders ? holders->DragCarHolder().GetDragCarOfLevel(CurrentCarLevel(scene)) : nullptr;
    // With no model to spawn, a car already set in `_currentCar` stays and supplies the data.
    if (!model)
        return;
    // `place` refers to the old car's own transform when there is one, so the copy must be made
    // before that car is destroyed below.
    const Platform::Transform& place = _currentCar ? _currentCar->GetTransform() : GetTransform();
    Platform::GameObject& copy = Platform::Instantiate(model->GetGameObject(), place.Position(),
                                                       place.Rotation(), &GetTransform());
    // The pop-in scales this object, not the copy; the copy grows with it as its child.
    GetTransform().SetLocalScale(Platform::Vector3(kPopInScale));
    Platform::Tween::Kill(GetTransform());
    Platform::Tween::Scale(GetTransform(), 1.0f, kPopInTime);
    if (_currentCar)
        Platform::Destroy(_currentCar->GetGameObject());
    _currentCar = copy.GetComponent<DragCar>();
}

void DragCarController::TakeCarData() {
    if (!_currentCar)
        return;
    _topSpeedByGear = _currentCar->GetTopSpeedsByGear();
    _acceleration = _currentCar->GetAcceleration();
}

void DragCarController::AccelerateToTopSpeed() {
    // With acceleration 4, multipliers 1 and 1.5 and a 0.02 s frame, the speed rises by 0.12.
    _movementSpeed +=
        _acceleration * _accelerationMultiplier * _shiftingMultiplier * Platform::Time::DeltaTime();
    ClampMovementSpeed();
}

void DragCarController::MoveForward() {
    // The acceleration multiplier counts here as well as in the speed gain: at speed 10 and
    // multiplier 1.5, a 0.02 s frame covers 0.9 units instead of 0.6. At 0 the car stands still
    // whatever its speed.
    Translate(Platform::Time::DeltaTime() * _movementSpeed * DistancePerSpeed *
              _accelerationMultiplier);
}

float DragCarController::GetMaxSpeed() const {
    auto found = _topSpeedByGear.find(_currentGear);
    // A gear missing from the table has top speed 0, so the next clamp brings the car's speed to
    // 0.
    return found != _topSpeedByGear.end() ? found->second : 0.0f;
}

float DragCarController::GetSpeedUntilTop() const {
    return (GetMaxSpeed() - _movementSpeed) * InternalPerDisplaySpeed;
}

bool DragCarController::GetIsMaxGear() const {
    return _currentGear >= GetGearCount();
}

void DragCarController::ShiftUp(float shiftingMultiplier) {
    // In the last gear the whole call is ignored, so the shifting multiplier keeps its value too.
    if (_currentGear >= GetGearCount())
        return;
    _shiftingMultiplier = shiftingMultiplier;
    ++_currentGear;
}

void DragCarController::SetAccelerationMultiplier(float accelerationMultiplier) {
    _accelerationMultiplier = accelerationMultiplier;
}

const DragCarBase::TransformList& DragCarController::GetTires() const {
    return _currentCar ? _currentCar->GetTires() : NoTires();
}

void DragCarController::StartCar() {
    // The base call comes first so that CarStarted listeners already see the car as active.
    DragCarBase::StartCar();
    CarStarted.Invoke();
}

void DragCarController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_currentCar", _currentCar);
}

}  // namespace Brisa::Game
