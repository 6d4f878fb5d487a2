#pragma once
// ShiftController: the engine-speed gauge of a drag race and the gear shifts timed on it.
//
// Engine speed (_currentRPM) is the needle's deflection in degrees, from 0 (at rest) to
// _maxRPM (the end of the scale). The gauge's geometry comes from five markers placed on
// it: the centre, the start and end of the scale, and the start and end of the good-shift
// zone. On its first frame it measures, at the centre, the angle between two markers by
// the law of cosines (0° … 180°):
//   G = angle(_firstPoint, _lastPoint)          the good-shift zone's width
//   B = angle(_firstPoint, _circleFirstPoint)   where the zone begins
//   _maxRPM = angle(_circleFirstPoint, _circleLastPoint)
// The perfect zone is B + 0.428·G … B + 0.714·G.
//
// While shifting is on (from the player car's CarStarted), every frame:
//   1. the needle turns toward −_currentRPM degrees about z (spherical interpolation by
//      frame time × 4, so it lags the engine);
//   2. _currentRPM rises by frame time × _increaseRate × the nitro factor, up to _maxRPM;
//      at the top, unless the car is in its last gear, it shifts at once (TryShift);
//   3. the speed label shows the car's display speed rounded, followed by "mph".
// The rise rate is car acceleration × (_maxRPM − _currentRPM) / car GetSpeedUntilTop(),
// recomputed when the car reports Initialized and CarStarted and after every shift, so the
// needle reaches the top as the car reaches the gear's top speed. A car with no speed left
// to gain (no car data) gives rate 0: the needle stays still, and a warning says so once.
//
// TryShift (every tap anywhere, through the input's PointerDown, and the automatic shift):
// ignored unless shifting is on and the car has a gear left. The displayed deflection
// a = |z − 360| of the needle's z angle (z read in 0 … 360; within 0.001° of 360 reads
// as 0, the needle at rest) is classified (ClassifyShift):
//   a < B  Early (no shift)   a = B  Late 0.25         B < a < B+0.428G  Bad 0.5
//   B+0.428G ≤ a < B+0.714G  Perfect 1                B+0.714G ≤ a < B+G  Bad 0.5
//   a ≥ B+G  Late 0.25
// Early logs "Too early to shift" and raises ShiftedGear(Early); engine speed, gear and
// rate stay. Any other type, in this order: ShiftedGear(type), the car's ShiftUp(factor),
// the gear label shows the new gear, the engine speed halves, IncreasedGear, ReachedMaxGear
// when the car is now in its last gear, the rate is recomputed.
//
// Nitro (the nitro button, GiveNitroBoost): needle and car run twice as fast until 2 s of
// game time after the last press.
//
// Tutorial watch: while the tutorial record does not mark DragRaceSequence completed, a
// routine checks every 0.05 s of game time from activation whether the needle has entered
// the perfect zone since the last shift, and then raises ReachedPerfectPercentage: at most
// once per gear, and never in the last gear (no tap could answer the prompt there).
//
// The race is over for the gauge when the player's car crosses the finish line
// (PlayerPassedLine): _visuals are hidden and shifting stops, so no shift, automatic or
// tapped, is judged or shown after the finish.
//
// Activation: subscribes to the car's Initialized (takes that car) and CarStarted, to the
// input's PointerDown and to the finish line's PlayerPassedLine; finds
// the player's car (the object tagged "Player" with a DragCarController); and starts a
// clean gauge: engine speed 0, needle at rest, shifting off, nitro off, the perfect-zone
// notice armed, "0mph", gear "1", _visuals shown. Deactivation unsubscribes, stops the
// watch and ends a running boost (the car's factor back to 1). The nitro button's listener
// is added on the first frame and removed when the gauge is destroyed.
//
// Editor fields: "_visuals", "_circleCenter", "_circleFirstPoint", "_firstPoint",
// "_lastPoint", "_circleLastPoint", "_indicatorTransform", "_gearText", "_speedText",
// "_nitroButton", "_perfectStartPosDebugger", "_perfectEndPosDebugger",
// "_dragCarController", "_isDebuggingOn".

#include "drag/DragCarController.h"
#include "drag/ShiftType.h"
#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineId.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Brisa::Game {

struct ShiftJudgement {
    ShiftType type = ShiftType::Early;
    float multiplier = 0.0f;  // the car's shifting multiplier; 0 for Early (no shift)
};

class ShiftController : public Platform::Behaviour {
public:
    static constexpr float PerfectStartShare = 0.428f;
    static constexpr float PerfectEndShare = 0.714f;
    static constexpr float NeedleFollowRate = 4.0f;
    static constexpr float NitroFactor = 2.0f;
    static constexpr float NitroSeconds = 2.0f;
    static constexpr float TutorialCheckInterval = 0.05f;
    static constexpr float DefaultIncreaseRate = 12.0f;

    TillerUtils::Event<ShiftType> ShiftedGear;
    static inline TillerUtils::Event<> ReachedPerfectPercentage;
    static inline TillerUtils::Event<> IncreasedGear;
    static inline TillerUtils::Event<> ReachedMaxGear;

    // The table above for deflection `a` with the zone starting at B and G wide.
    static ShiftJudgement ClassifyShift(float a, float goodShiftStart, float goodShiftAngle);
    // The angle at `centre` between `p` and `q` (degrees, 0 … 180; 0 when a point lies on
    // the centre).
    static float AngleAtCentre(const Platform::Vector3& centre, const Platform::Vector3& p,
                               const Platform::Vector3& q);

    void TryShift();
    void SetCurrentRPM(float currentRPM);
    void SetVisualsActive(bool isActive);
    void InvokeShiftedGear(ShiftType shiftType) { ShiftedGear.Invoke(shiftType); }
    void GiveNitroBoost();

    // What the gauge shows, for views and the autoplay.
    bool IsShiftingActive() const { return _isShiftingActive; }
    float GetNeedleDeflection() const;
    float GetGoodShiftStart() const { return _angleToPlaceShiftBar; }
    float GetGoodShiftAngle() const { return _totalGoodShiftAngle; }
    float GetMaxRPM() const { return _maxRPM; }
    float GetCurrentRPM() const { return _currentRPM; }
    float GetIncreaseRate() const { return _increaseRate; }
    float GetNitroBoostMultiplier() const { return _nitroBoostMultiplier; }
    DragCarController* GetDragCar() const { return _dragCarController.Get(); }
    Platform::Button* GetNitroButton() const { return _nitroButton.Get(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void MeasureGauge();
    void PlaceDebugMarkers();
    void Subscribe();
    void Unsubscribe();
    void FindPlayerCar();
    void OnPlayerPassedLine();
    void ResetGauge();
    void HandleTutorialEvents();
    void StopNitroBoost();
    void SetBarIncreaseRate();
    void ShiftWith(DragCarController& car, const ShiftJudgement& judgement);
    void TurnNeedle();
    void RaiseEngineSpeed();
    void ShowSpeed();
    void SetNeedleDeflection(Platform::Transform* needle, float degrees);
    Platform::Routine NitroBoost();
    Platform::Routine WatchForPerfectZone();

    Platform::Ref<Platform::GameObject> _visuals;
    Platform::Ref<Platform::Transform> _circleCenter;
    Platform::Ref<Platform::Transform> _circleFirstPoint;
    Platform::Ref<Platform::Transform> _firstPoint;
    Platform::Ref<Platform::Transform> _lastPoint;
    Platform::Ref<Platform::Transform> _circleLastPoint;
    Platform::Ref<Platform::Transform> _indicatorTransform;
    Platform::Ref<Platform::Text> _gearText;
    Platform::Ref<Platform::Text> _speedText;
    Platform::Ref<Platform::Button> _nitroButton;
    Platform::Ref<Platform::Transform> _perfectStartPosDebugger;
    Platform::Ref<Platform::Transform> _perfectEndPosDebugger;
    Platform::Ref<DragCarController> _dragCarController;
    float _totalGoodShiftAngle = 0.0f;
    float _angleToPlaceShiftBar = 0.0f;
    bool _isShiftingActive = false;
    float _maxRPM = 0.0f;
    float _currentRPM = 0.0f;
    float _increaseRate = DefaultIncreaseRate;
    float _nitroBoostMultiplier = 1.0f;
    Platform::RoutineId _nitroBoostRoutine;
    Platform::RoutineId _tutorialEventInvokerRoutine;
    bool _shiftedAfterInvoke = true;
    bool _isDebuggingOn = false;

    bool _reportedStillNeedle = false;
    Platform::ListenerId _nitroListener = 0;
    TillerUtils::EventToken _carInitializedToken = 0;
    TillerUtils::EventToken _carStartedToken = 0;
    TillerUtils::EventToken _pointerDownToken = 0;
    TillerUtils::EventToken _passedLineToken = 0;
};

inline const Platform::ComponentType<ShiftController> kShiftControllerComponentType{
    "ShiftController"};

}  // namespace Brisa::Game
