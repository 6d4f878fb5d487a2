#pragma once
// DragCarController: the player's car in a drag race (tag "Player", with the collider the
// finish line sees). Its speed is limited by the top speed of its current gear, and two
// multipliers change how fast it gains speed:
//   AccelerateToTopSpeed   _movementSpeed += _acceleration × _accelerationMultiplier ×
//                          _shiftingMultiplier × frame time (clamped to the gear's top)
//   MoveForward            as every car, times _accelerationMultiplier (nitro covers
//                          ground faster too)
// _shiftingMultiplier is the quality of the last gear shift (ShiftUp, from the gauge);
// _accelerationMultiplier the nitro factor. Gears run 1 … N and only go up, one ShiftUp
// at a time; ShiftUp in the last gear changes nothing.
//
// Display and internal speeds: GetMaxSpeed and GetSpeed are display speeds; the gauge's
// GetSpeedUntilTop is (top display speed − internal speed) × 0.1, the gap as the gauge's
// rise rate expects it, not a difference of two speeds of one unit.
//
// Its first frame prepares the car:
//   1. the drag-car model of the current car level (the experience controller's level, 1
//      without one) from ItemHolders replaces the model in use ("_currentCar", set in the
//      level to a placeholder): the new one is instantiated as a child at the old one's
//      position and rotation, the old one is destroyed, and the car pops in (scale 0.1 to
//      1 in 0.5 s). Without ItemHolders or a model for the level the placeholder stays
//      (the holder reports the missing model);
//   2. the car data is taken from the model: a fresh copy of its gear table and its
//      acceleration (the gear and the multipliers are kept);
//   3. Initialized(this) is raised, then the car listens for the race start.
// StartCar also raises CarStarted, which switches the gauge on. A car whose model has no
// data has no gears: no top speed, no acceleration, and it counts as in its last gear.
//
// Editor fields: "_currentCar" (DragCar).

#include <map>

#include "assembly/DragCar.h"
#include "drag/DragCarBase.h"
#include "framework/utils/Event.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class DragCarController : public DragCarBase {
public:
    static inline TillerUtils::Event<DragCarController*> Initialized;
    static inline TillerUtils::Event<> CarStarted;

    void AccelerateToTopSpeed() override;
    void MoveForward() override;
    float GetMaxSpeed() const override;
    float GetSpeed() const { return _movementSpeed / InternalPerDisplaySpeed; }
    float GetSpeedUntilTop() const;
    bool GetIsMaxGear() const;
    void ShiftUp(float shiftingMultiplier);
    void SetAccelerationMultiplier(float accelerationMultiplier);
    float GetAccelerationRate() const { return _acceleration; }
    int GetCurrentGear() const { return _currentGear; }
    int GetGearCount() const { return static_cast<int>(_topSpeedByGear.size()); }
    float GetShiftingMultiplier() const { return _shiftingMultiplier; }
    float GetAccelerationMultiplier() const { return _accelerationMultiplier; }
    const TransformList& GetTires() const override;
    void StartCar() override;

    DragCar* CurrentCar() const { return _currentCar.Get(); }
    // For cars made in code (tools and tests); files set it through Reflect.
    void SetCurrentCar(DragCar* car) { _currentCar = car; }
    // True once the first frame has taken the car data (Initialized has been raised).
    bool IsInitialized() const { return _isInitialized; }

    void Start() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void SpawnModelOfCurrentLevel();
    void TakeCarData();

    Platform::Ref<DragCar> _currentCar;
    int _currentGear = 1;
    std::map<int, float> _topSpeedByGear;
    float _acceleration = 0.0f;
    float _shiftingMultiplier = 1.0f;
    float _accelerationMultiplier = 1.0f;
    bool _isInitialized = false;
};

inline const Platform::ComponentType<DragCarController> kDragCarControllerComponentType{
    "DragCarController"};

}  // namespace Brisa::Game
