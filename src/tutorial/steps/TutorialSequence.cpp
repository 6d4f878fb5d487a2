#include "tutorial/steps/TutorialSequence.h"

#include <algorithm>
#include <utility>

#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"
#include "navigation/PopupManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"

namespace Brisa::Tutorial {
namespace {

using TillerNavigation::Nav;

const char* SequenceName(TutorialSequenceType type) {
    switch (type) {
        case TutorialSequenceType::Invalid:
            return "Invalid";
        case TutorialSequenceType::MoveWithJoystickSequence:
            return "MoveWithJoystickSequence";
        case TutorialSequenceType::SwerveSequence:
            return "SwerveSequence";
        case TutorialSequenceType::DragRaceSequence:
            return "DragRaceSequence";
    }
    return "Invalid";
}

}  // namespace

void TutorialSequence::Configure(TutorialSequenceType id,
                                 std::vector<Platform::Ref<TutorialStep>> steps) {
    _id = id;
    _steps = std::move(steps);
}

void TutorialSequence::Initialize(TutorialSequenceData& data) {
    _logger =
        std::make_unique<TillerLog::TilLog>("TutorialSequence", TillerLog::DebugLevels::Debug);
    _data = &data;
    if (_isInitialized)
        return;
    _isInitialized = true;
    if (data.IsCompleted)
        return;
    _activeStepIndex = StepSaving() ? std::max(data.ActiveStepIndex, 0) : 0;
    PopulateSkippedSteps(_activeStepIndex);
    OnInitialize(data);
}

void TutorialSequence::CheckIfTutorialCanBeStarted() {
    if (_isActive)
        return;
    if (!CheckIfActivePopupAvailable()) {
        Platform::Debug::Log("Popup Unavailable");
        return;
    }
    if (!StartNextStep()) {
        Platform::Debug::Log("Cant start next step");
        return;
    }
    Started.Invoke(*this);
    _isActive = true;
}

bool TutorialSequence::CheckIfActivePopupAvailable() {
    const TillerNavigation::PopupManager* popups = Nav::Popup();
    const TillerNavigation::OverlayManager* overlays = Nav::Overlay();
    const bool popupsClear = !popups || (popups->IsQueueStackEmpty() && !popups->ActivePopupView());
    const bool overlayShown = overlays && overlays->ActiveOverlayView();
    if (popupsClear && !overlayShown)
        return true;
    WaitForScreens(overlayShown);
    return false;
}

// One observer per list, however often the check fails before a screen closes.
void TutorialSequence::WaitForScreens(bool overlayShown) {
    TillerNavigation::PopupManager* popups = Nav::Popup();
    if (popups && !_popupsClosed.IsActive())
        _popupsClosed =
            Subscription::To(*popups, popups->AllPopupsClosed, [this] { OnScreenClosed(); });
    TillerNavigation::OverlayManager* overlays = Nav::Overlay();
    if (overlayShown && overlays && !_overlayClosed.IsActive())
        _overlayClosed = Subscription::To(*overlays, overlays->Closed,
                                          [this](const std::string&) { OnScreenClosed(); });
}

void TutorialSequence::OnScreenClosed() {
    _popupsClosed.Reset();
    _overlayClosed.Reset();
    CheckIfTutorialCanBeStarted();
}

bool TutorialSequence::StartNextStep() {
    if (_activeStep)
        std::erase(_stepQueue, _activeStep);
    CompleteActiveStep();
    std::erase_if(_stepQueue, [](const auto& step) { return !step; });
    if (_stepQueue.empty())
        return false;
    StartStep(*_stepQueue.front());
    return true;
}

void TutorialSequence::StartStep(TutorialStep& step) {
    _activeStep = &step;
    _stepToken = step.Completed.Add([this] { OnStepCompleted(); });
    const auto at = std::find(_steps.begin(), _steps.end(), Platform::Ref<TutorialStep>(&step));
    if (_data)
        _data->ActiveStepIndex = at == _steps.end() ? -1 : static_cast<int>(at - _steps.begin());
    Log(Trace("Step started: ", step.Name()));
    // Every start begins from a fresh step: a multi-step builds its queue here.
    step.Initialize();
    step.Start();
}

void TutorialSequence::CompleteActiveStep() {
    TutorialStep* active = _activeStep.Get();
    if (!active)
        return;
    DropStepObserver();
    if (active->IsStarted())
        active->Complete();
    active->Dispose();
    Log(Trace("Step Completed: ", active->Name()));
    _activeStep.Reset();
}

void TutorialSequence::DropStepObserver() {
    if (TutorialStep* active = _activeStep.Get())
        active->Completed.Remove(_stepToken);
    _stepToken = 0;
}

void TutorialSequence::OnStepCompleted() {
    DropStepObserver();
    if (StartNextStep())
        StepCompleted.Invoke();
    else
        Complete();
}

void TutorialSequence::Complete() {
    _isActive = false;
    if (_data)
        _data->IsCompleted = true;
    Completed.Invoke(*this);
    Dispose();
    Log(Trace("All steps completed", ""));
}

void TutorialSequence::Cancel() {
    if (TutorialStep* active = _activeStep.Get()) {
        active->Cancel();
        DropStepObserver();
        if (std::find(_stepQueue.begin(), _stepQueue.end(), _activeStep) == _stepQueue.end())
            _stepQueue.push_back(_activeStep);
    }
    _activeStep.Reset();
    _isActive = false;
}

void TutorialSequence::Dispose() {
    if (!_isInitialized)
        return;
    _isInitialized = false;
    _isActive = false;
    for (const auto& step : _stepQueue) {
        if (step)
            step->Dispose();
    }
    DropStepObserver();
    _activeStep.Reset();
    _stepQueue.clear();
    _popupsClosed.Reset();
    _overlayClosed.Reset();
    OnDispose();
}

void TutorialSequence::PopulateSkippedSteps(int index) {
    _stepQueue.clear();
    for (std::size_t i = static_cast<std::size_t>(std::max(index, 0)); i < _steps.size(); ++i)
        _stepQueue.push_back(_steps[i]);
}

std::vector<Platform::Ref<TutorialStep>> TutorialSequence::TakeSteps(int count) const {
    const std::size_t taken = std::min(_steps.size(), static_cast<std::size_t>(std::max(count, 0)));
    return {_steps.begin(), _steps.begin() + static_cast<std::ptrdiff_t>(taken)};
}

void TutorialSequence::Log(const std::string& message) {
    if (_logger)
        _logger->Debug(message);
}

std::string TutorialSequence::Trace(const char* what, const std::string& detail) const {
    return std::string("[Tutorial][Sequence: ") + SequenceName(_id) + "] " + what + detail;
}

void TutorialSequence::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_id", _id);
    Platform::Field(visitor, "_steps", _steps);
    Platform::Field(visitor, "_levelUpOverlay", _levelUpOverlay);
    Platform::Field(visitor, "_levelUpPopup", _levelUpPopup);
}

}  // namespace Brisa::Tutorial
