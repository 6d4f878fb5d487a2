/*
 * Runs two linked quantities: the engine speed in degrees, which rises with frame time, and the
 * needle's rotation, which chases it. Shifts are judged on the needle's rotation, while the rise
 * rate and the automatic shift depend on the engine speed. Events from the car, the input and the
 * finish line switch the gauge on, trigger shifts and switch it off. The marker angles are
 * measured once in Start, and both the judgement and the rise rate depend on them.
 */
#include "drag/ShiftController.h"

#include <cmath>
#include <string>

#include "drag/DragFinishLine.h"
#include "flow/input/InputController.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/math/Math.h"
#include "stats/PlayerData.h"

namespace Brisa::Game {
namespace {

using Platform::Mathf::Clamp;

// Slack in degrees for a resting needle whose z angle reads slightly above 0 instead of exactly 0.
constexpr float kAtRestTolerance = 0.001f;

// Deflection is positive but turns the needle negatively about z: 90 gives z = -90, which reads
// back as 270, and GetNeedleDeflection recovers |270 - 360| = 90.
Platform::Quaternion DeflectionRotation(float degrees) {
    return Platform::Mathf::Euler(0.0f, 0.0f, -degrees);
}

// A default id means that nothing was started or that the id was cleared, so it is rejected before
// the routine system is asked.
bool IsRunning(Platform::RoutineId id) {
    return id.IsValid() && Platform::Engine::Instance().GetRoutines().IsRunning(id);
}

bool IsDragTutorialDue() {
    return !PlayerData::Instance().TutorialSaveData().IsSequenceCompleted(
        Tutorial::TutorialSequenceType::DragRaceSequence);
}

}  // namespace

// The tests run in ascending order and each relies on the earlier ones having failed, so their
// order matters. With the zone starting at 100 and 50 wide, the perfect part runs from 121.4 up to
// but not including 135.7: 110 is Bad, 130 Perfect, 140 Bad and 150 Late. A zone of zero width
// makes everything from its start upward Late.
ShiftJudgement ShiftController::ClassifyShift(float a, float goodShiftStart, float goodShiftAngle) {
    const float b = goodShiftStart;
    const float g = goodShiftAngle;
    if (a < b)
        return {ShiftType::Early, 0.0f};
    if (a == b)
        return {ShiftType::Late, 0.25f};
    if (a < b + PerfectStartShare * g)
        return {ShiftType::Bad, 0.5f};
    if (a < b + PerfectEndShare * g)
        return {ShiftType::Perfect, 1.0f};
    if (a < b + g)
        return {ShiftType::Bad, 0.5f};
    return {ShiftType::Late, 0.25f};
}

float ShiftController::AngleAtCentre(const Platform::Vector3& centre, const Platform::Vector3& p,
                                     const Platform::Vector3& q) {
    // The sides of the triangle formed by the centre and the two points. Sides 3 and 4 with 5
    // opposite give (9 + 16 - 25) / 24 = 0, an angle of 90 degrees.
    const float c = Platform::Mathf::Distance(centre, p);
    const float d = Platform::Mathf::Distance(centre, q);
    const float e = Platform::Mathf::Distance(p, q);
    // A point on the centre has no direction, and the division below would be by zero.
    if (c <= 0.0f || d <= 0.0f)
        return 0.0f;
    // Rounding may carry the cosine of a straight angle just past −1.
    const float cosine = Clamp((c * c + d * d - e * e) / (2.0f * c * d), -1.0f, 1.0f);
    // acos returns radians; the factor is 180/π.
    return std::acos(cosine) * 57.29578f;
}

// Measuring comes first because the debug markers are placed from the measured angles.
void ShiftController::Start() {
    MeasureGauge();
    PlaceDebugMarkers();
    if (_nitroButton)
        _nitroListener = _nitroButton->OnClick().AddListener([this] { GiveNitroBoost(); });
}

void ShiftController::OnDestroy() {
    if (_nitroButton)
        _nitroButton->OnClick().RemoveListener(_nitroListener);
}

// The angles carry no direction and never exceed 180, so the scale must not sweep further than
// that: a 200 degree sweep would measure as 160. If a marker is missing, all three angles keep
// their initial 0 and SetCurrentRPM then holds the engine speed at 0.
void ShiftController::MeasureGauge() {
    if (!_circleCenter || !_circleFirstPoint || !_firstPoint || !_lastPoint || !_circleLastPoint) {
        Platform::Debug::LogError("ShiftController " + name() +
                                  ": a gauge marker is missing; the gauge has no scale");
        return;
    }
    const Platform::Vector3 centre = _circleCenter->Position();
    _totalGoodShiftAngle = AngleAtCentre(centre, _firstPoint->Position(), _lastPoint->Position());
    _angleToPlaceShiftBar =
        AngleAtCentre(centre, _firstPoint->Position(), _circleFirstPoint->Position());
    _maxRPM = AngleAtCentre(centre, _circleFirstPoint->Position(), _circleLastPoint->Position());
}

void ShiftController::PlaceDebugMarkers() {
    const float b = _angleToPlaceShiftBar;
    const float g = _totalGoodShiftAngle;
    for (auto [marker, share] : {std::pair{_perfectStartPosDebugger.Get(), PerfectStartShare},
                                 std::pair{_perfectEndPosDebugger.Get(), PerfectEndShare}}) {
        if (!marker)
            continue;
        marker->GetGameObject().SetActive(_isDebuggingOn);
        if (_isDebuggingOn)
            SetNeedleDeflection(marker, b + share * g);
    }
}

// Subscribing covers a car that initializes later, while the tag search covers one that already
// has. The reset comes last, so the gauge starts at rest with shifting off until CarStarted.
void ShiftController::OnEnable() {
    HandleTutorialEvents();
    Subscribe();
    FindPlayerCar();
    ResetGauge();
}

// Clearing the routine id lets the next activation start a new watch.
void ShiftController::OnDisable() {
    Unsubscribe();
    StopCoroutine(_tutorialEventInvokerRoutine);
    _tutorialEventInvokerRoutine = {};
    StopNitroBoost();
}

// The handlers capture this, so the tokens are kept for Unsubscribe to remove them on
// deactivation. A newly initialized car replaces the current one and may log the still-needle
// warning afresh.
void ShiftController::Subscribe() {
    _carInitializedToken = DragCarController::Initialized.Add([this](DragCarController* car) {
        _dragCarController = car;
        _reportedStillNeedle = false;
        SetBarIncreaseRate();
    });
    _carStartedToken = DragCarController::CarStarted.Add([this] {
        _isShiftingActive = true;
        SetBarIncreaseRate();
    });
    _pointerDownToken = InputController::PointerDown.Add([this] { TryShift(); });
    _passedLineToken = DragFinishLine::PlayerPassedLine.Add([this](bool) { OnPlayerPassedLine(); });
}

void ShiftController::Unsubscribe() {
    DragCarController::Initialized.Remove(_carInitializedToken);
    DragCarController::CarStarted.Remove(_carStartedToken);
    InputController::PointerDown.Remove(_pointerDownToken);
    DragFinishLine::PlayerPassedLine.Remove(_passedLineToken);
    _carInitializedToken = _carStartedToken = _pointerDownToken = _passedLineToken = 0;
}

// The first tagged object that has the component wins. If none does, the reference keeps its
// current value, such as one set through the editor field.
void ShiftController::FindPlayerCar() {
    for (Platform::GameObject* tagged :
         GetGameObject().GetScene().FindGameObjectsWithTag("Player")) {
        if (auto* car = tagged->GetComponent<DragCarController>()) {
            _dragCarController = car;
            return;
        }
    }
}

// The rise rate is left alone here, since CarStarted recomputes it before Update uses it.
void ShiftController::ResetGauge() {
    _currentRPM = 0.0f;
    SetNeedleDeflection(_indicatorTransform.Get(), 0.0f);
    _isShiftingActive = false;
    _nitroBoostMultiplier = 1.0f;
    _shiftedAfterInvoke = true;
    _reportedStillNeedle = false;
    if (_speedText)
        _speedText->SetText("0mph");
    if (_gearText)
        _gearText->SetText("1");
    SetVisualsActive(true);
}

void ShiftController::OnPlayerPassedLine() {
    _isShiftingActive = false;
    SetVisualsActive(false);
}

void ShiftController::SetVisualsActive(bool isActive) {
    if (_visuals)
        _visuals->SetActive(isActive);
}

// The clamp lets the engine speed land exactly on _maxRPM, which the automatic shift tests for.
void ShiftController::SetCurrentRPM(float currentRPM) {
    _currentRPM = Clamp(currentRPM, 0.0f, _maxRPM);
}

void ShiftController::SetNeedleDeflection(Platform::Transform* needle, float degrees) {
    if (needle)
        needle->SetLocalRotation(DeflectionRotation(degrees));
}

float ShiftController::GetNeedleDeflection() const {
    if (!_indicatorTransform)
        return 0.0f;
    // A needle at rest reads z = 0, which gives 360 here. Without the mapping to 0 below, it would
    // be judged far past the zone instead of before it.
    const float a = std::abs(_indicatorTransform->LocalEulerAngles().z - 360.0f);
    return a >= 360.0f - kAtRestTolerance ? 0.0f : a;
}

// The needle turns first, toward the engine speed left by the previous frame.
void ShiftController::Update() {
    if (!_isShiftingActive)
        return;
    TurnNeedle();
    RaiseEngineSpeed();
    ShowSpeed();
}

// Each frame closes a share of the remaining gap: at 0.02 s the share is 0.08, so a 50 degree gap
// shrinks by 4.
void ShiftController::TurnNeedle() {
    if (!_indicatorTransform)
        return;
    const Platform::Quaternion target = DeflectionRotation(_currentRPM);
    _indicatorTransform->SetLocalRotation(
        Platform::Mathf::Slerp(_indicatorTransform->LocalRotation(), target,
                               Platform::Time::DeltaTime() * NeedleFollowRate));
}

// The automatic shift goes through TryShift like a tap, so it is judged on the lagging needle and
// not on the engine speed that triggered it.
void ShiftController::RaiseEngineSpeed() {
    SetCurrentRPM(_currentRPM +
                  Platform::Time::DeltaTime() * _increaseRate * _nitroBoostMultiplier);
    DragCarController* car = _dragCarController.Get();
    if (_currentRPM >= _maxRPM && car && !car->GetIsMaxGear())
        TryShift();
}

void ShiftController::ShowSpeed() {
    if (!_speedText || !_dragCarController)
        return;
    const int shown = Platform::Mathf::RoundToInt(_dragCarController->GetSpeed());
    _speedText->SetText(std::to_string(shown) + "mph");
}

void ShiftController::SetBarIncreaseRate() {
    DragCarController* car = _dragCarController.Get();
    if (!car)
        return;
    // Speed to gain divided by acceleration is the time left in the gear, and the needle must
    // cover its remaining degrees in that time. With acceleration 5, 15 to gain and 90 degrees
    // left, the rate is 5 * 90 / 15 = 30 degrees a second: both take 3 s.
    const float untilTop = car->GetSpeedUntilTop();
    if (untilTop <= 0.0f) {
        if (!_reportedStillNeedle)
            Platform::Debug::LogWarning("ShiftController: the car has no speed to gain in gear " +
                                        std::to_string(car->GetCurrentGear()) +
                                        " (no car data?); the needle stays still");
        _reportedStillNeedle = true;
        _increaseRate = 0.0f;
        return;
    }
    _increaseRate = car->GetAccelerationRate() * (_maxRPM - _currentRPM) / untilTop;
}

void ShiftController::TryShift() {
    DragCarController* car = _dragCarController.Get();
    if (!_isShiftingActive || !car || car->GetIsMaxGear())
        return;
    const ShiftJudgement judgement =
        ClassifyShift(GetNeedleDeflection(), _angleToPlaceShiftBar, _totalGoodShiftAngle);
    if (judgement.type == ShiftType::Early) {
        Platform::Debug::Log("Too early to shift");
        InvokeShiftedGear(ShiftType::Early);
        return;
    }
    ShiftWith(*car, judgement);
}

// Listeners of ShiftedGear run while the car is still in the old gear; those of IncreasedGear see
// the new gear and the halved engine speed. The rate is recomputed last because it depends on
// both.
void ShiftController::ShiftWith(DragCarController& car, const ShiftJudgement& judgement) {
    InvokeShiftedGear(judgement.type);
    car.ShiftUp(judgement.multiplier);
    if (_gearText)
        _gearText->SetText(std::to_string(car.GetCurrentGear()));
    _shiftedAfterInvoke = true;
    SetCurrentRPM(_currentRPM * 0.5f);
    IncreasedGear.Invoke();
    if (car.GetIsMaxGear())
        ReachedMaxGear.Invoke();
    SetBarIncreaseRate();
}

// Stopping the earlier routine keeps its ending from cutting the new boost short: presses at 0 s
// and 1.5 s end the boost at 3.5 s.
void ShiftController::GiveNitroBoost() {
    if (IsRunning(_nitroBoostRoutine))
        StopCoroutine(_nitroBoostRoutine);
    _nitroBoostRoutine = StartCoroutine(NitroBoost());
}

Platform::Routine ShiftController::NitroBoost() {
    _nitroBoostMultiplier = NitroFactor;
    if (DragCarController* car = _dragCarController.Get())
        car->SetAccelerationMultiplier(NitroFactor);
    co_yield Platform::WaitForSeconds{NitroSeconds};
    _nitroBoostMultiplier = 1.0f;
    // The car is fetched again after the wait because Initialized may have replaced it meanwhile.
    if (DragCarController* car = _dragCarController.Get())
        car->SetAccelerationMultiplier(1.0f);
}

void ShiftController::StopNitroBoost() {
    // Deactivation may have stopped the routine already; its factors are still set.
    StopCoroutine(_nitroBoostRoutine);
    _nitroBoostRoutine = {};
    // The factor doubles as the boost flag. Exact comparison works because it is only ever
    // assigned 1 or NitroFactor.
    if (_nitroBoostMultiplier == 1.0f)
        return;
    _nitroBoostMultiplier = 1.0f;
    if (DragCarController* car = _dragCarController.Get())
        car->SetAccelerationMultiplier(1.0f);
}

// Completion of the tutorial is checked here, on activation; a watch already running does not
// check it again.
void ShiftController::HandleTutorialEvents() {
    if (IsRunning(_tutorialEventInvokerRoutine) || !IsDragTutorialDue())
        return;
    _tutorialEventInvokerRoutine = StartCoroutine(WatchForPerfectZone());
}

Platform::Routine ShiftController::WatchForPerfectZone() {
    while (true) {
        co_yield Platform::WaitForSeconds{TutorialCheckInterval};
        // Computed at each check because the watch starts in OnEnable, while the angles are
        // measured in Start.
        const float perfectStart = _angleToPlaceShiftBar + PerfectStartShare * _totalGoodShiftAngle;
        // In the last gear no tap can shift, so there is nothing to prompt for.
        const DragCarController* car = _dragCarController.Get();
        const bool canShift = car && !car->GetIsMaxGear();
        // The flag, set again by ShiftWith, limits the notice to one per shift. There is no upper
        // bound, so a needle that crosses the whole perfect zone between two checks still raises
        // it.
        if (_shiftedAfterInvoke && canShift && GetNeedleDeflection() >= perfectStart) {
            _shiftedAfterInvoke = false;
            ReachedPerfectPercentage.Invoke();
        }
    }
}

// The strings are the keys for the data, so they must stay the same if a member is renamed.
// Measured angles and running state are left out because they are rebuilt at run time.
void ShiftController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_visuals", _visuals);
    Platform::Field(visitor, "_circleCenter", _circleCenter);
    Platform::Field(visitor, "_circleFirstPoint", _circleFirstPoint);
    Platform::Field(visitor, "_firstPoint", _firstPoint);
    Platform::Field(visitor, "_lastPoint", _lastPoint);
    Platform::Field(visitor, "_circleLastPoint", _circleLastPoint);
    Platform::Field(visitor, "_indicatorTransform", _indicatorTransform);
    Platform::Field(visitor, "_gearText", _gearText);
    Platform::Field(visitor, "_speedText", _speedText);
    Platform::Field(visitor, "_nitroButton", _nitroButton);
    Platform::Field(visitor, "_perfectStartPosDebugger", _perfectStartPosDebugger);
    Platform::Field(visitor, "_perfectEndPosDebugger", _perfectEndPosDebugger);
    Platform::Field(visitor, "_dragCarController", _dragCarController);
    Platform::Field(visitor, "_isDebuggingOn", _isDebuggingOn);
}

}  // namespace Brisa::Game
