/*
 * Drives an ordered list of steps from the saved position to completion. Initialize fills the
 * runner's queue and lets the subclass hook up its trigger. A start attempt first checks that no
 * popup or overlay is in the way, and if one is, waits for it to close and tries again. Each
 * step's completion returns to OnStepCompleted, which starts the next step or completes the
 * sequence. Progress is written to the TutorialSequenceData given to Initialize, which is held by
 * pointer and must outlive its use here.
 */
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
    // Taken before the guard, so a repeated Initialize switches to the new record but leaves the
    // queue and subscriptions alone.
    _data = &data;
    if (_isInitialized)
        return;
    _isInitialized = true;
    // A completed record leaves the queue unfilled and skips OnInitialize, so the subclass never
    // subscribes to its trigger.
    if (data.IsCompleted)
        return;
    // The saved index can be -1, written by OnStepStarting for a step not in _steps; it is raised
    // to 0. With step saving, a saved 2 in a list of five queues steps 2, 3 and 4.
    _activeStepIndex = StepSaving() ? std::max(data.ActiveStepIndex, 0) : 0;
    PopulateSkippedSteps(_activeStepIndex);
    OnInitialize(data);
}

void TutorialSequence::CheckIfTutorialCanBeStarted() {
    // StartNextStep finishes whatever step is running, so calling it on an active sequence would
    // skip a step.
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

// A missing manager counts as clear. A failed check also subscribes to the closing events, so the
// start is retried without the caller's help.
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
        _popupsClosed = TillerUtils::Subscription::To(*popups, popups->AllPopupsClosed,
                                                      [this] { OnScreenClosed(); });
    TillerNavigation::OverlayManager* overlays = Nav::Overlay();
    if (overlayShown && overlays && !_overlayClosed.IsActive())
        _overlayClosed = TillerUtils::Subscription::To(
            *overlays, overlays->Closed, [this](const std::string&) { OnScreenClosed(); });
}

void TutorialSequence::OnScreenClosed() {
    // Both observers go before the retry, because WaitForScreens leaves an active one as it is. If
    // an overlay is still up when the popups close, the retry subscribes afresh.
    _popupsClosed.Reset();
    _overlayClosed.Reset();
    CheckIfTutorialCanBeStarted();
}

bool TutorialSequence::StartNextStep() {
    return _runner.StartNext(
        [this] { OnStepCompleted(); }, [this](TutorialStep& step) { OnStepStarting(step); },
        [this](TutorialStep& step) { Log(Trace("Step Completed: ", step.Name())); });
}

void TutorialSequence::OnStepStarting(TutorialStep& step) {
    // The index is the place in _steps, not in the shrinking queue: for A, B, C, starting B
    // records 1 although B is then the queue's head.
    const auto at = std::find(_steps.begin(), _steps.end(), Platform::Ref<TutorialStep>(&step));
    if (_data)
        _data->ActiveStepIndex = at == _steps.end() ? -1 : static_cast<int>(at - _steps.begin());
    Log(Trace("Step started: ", step.Name()));
    // Every start begins from a fresh step: a multi-step builds its queue here.
    step.Initialize();
}

// StepCompleted is raised when another step has started; after the last step, Completed is raised
// through Complete instead.
void TutorialSequence::OnStepCompleted() {
    _runner.DropObserver();
    if (StartNextStep())
        StepCompleted.Invoke();
    else
        Complete();
}

void TutorialSequence::Complete() {
    _isActive = false;
    // The record is marked before Completed is raised, so its observers already see the sequence
    // as done.
    if (_data)
        _data->IsCompleted = true;
    Completed.Invoke(*this);
    Dispose();
    Log(Trace("All steps completed", ""));
}

void TutorialSequence::Cancel() {
    if (TutorialStep* active = _runner.Active()) {
        active->Cancel();
        _runner.DropObserver();
        StepRunner::Steps& queue = _runner.Queue();
        const Platform::Ref<TutorialStep> cancelled(active);
        // The runner normally keeps the running step at the queue's head, so this adds it back
        // just when it is absent, and then at the end.
        if (std::find(queue.begin(), queue.end(), cancelled) == queue.end())
            queue.push_back(cancelled);
    }
    // With no active step, the next StartNext removes and finishes nothing and takes the head
    // again, so a step cancelled there is initialized and started anew.
    _runner.ForgetActive();
    _isActive = false;
}

void TutorialSequence::Dispose() {
    if (!_isInitialized)
        return;
    // Cleared first, so a nested or repeated Dispose returns at once; it also lets a later
    // Initialize set the sequence up again.
    _isInitialized = false;
    _isActive = false;
    _runner.DisposeAll();
    _popupsClosed.Reset();
    _overlayClosed.Reset();
    OnDispose();
}

// Queues the steps from index onward. A negative index queues them all; one past the end leaves
// the queue empty, and a start then fails.
void TutorialSequence::PopulateSkippedSteps(int index) {
    StepRunner::Steps& queue = _runner.Queue();
    queue.clear();
    for (std::size_t i = static_cast<std::size_t>(std::max(index, 0)); i < _steps.size(); ++i)
        queue.push_back(_steps[i]);
}

std::vector<Platform::Ref<TutorialStep>> TutorialSequence::TakeSteps(int count) const {
    // Clamped at 0 before the cast, since a negative count would become a huge unsigned one. Of
    // three steps, a count of 5 gives three and -2 gives none.
    const std::size_t taken = std::min(_steps.size(), static_cast<std::size_t>(std::max(count, 0)));
    return {_steps.begin(), _steps.begin() + static_cast<std::ptrdiff_t>(taken)};
}

void TutorialSequence::Log(const std::string& message) {
    // The logger is created in Initialize; messages before that are dropped.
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
