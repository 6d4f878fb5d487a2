#pragma once
// TutorialSequence: an ordered list of steps taught together, with the trigger that
// starts it and a record in the player's tutorial progress.
//
// Sequences are editor data: a component per sequence on an object below the
// TutorialStepController's, whose `_steps` list the step components in order.
//
// Initialize(data): keeps `data` (the sequence's record inside the player data's tutorial
// record, changed in place); the first call only also sets up the sequence: nothing more
// for a completed record, otherwise the step queue from the first step (StepSaving is off
// for every sequence, so an unfinished sequence starts again from its first step after a
// restart) and OnInitialize, where the concrete sequence subscribes to its trigger.
//
// Starting (CheckIfTutorialCanBeStarted, what Start does):
//   - ignored while the sequence is active (a second trigger does not disturb a running
//     sequence);
//   - while a popup is queued or shown or an overlay is shown: "Popup Unavailable" in the
//     log, and the sequence waits for the popup manager's AllPopupsClosed or the overlay
//     manager's Closed, then checks again. It waits on each list once, however often it
//     is triggered meanwhile; without a popup or overlay manager that part of the screen
//     counts as clear;
//   - with no step left to run: "Cant start next step" in the log, nothing else;
//   - otherwise the first queued step starts, Started is raised and the sequence is active.
// Steps run one after another: a step that completes is disposed and the next starts
// (StepCompleted is raised, after which the controller saves the record with the new
// ActiveStepIndex); after the last one the sequence completes: inactive, the record marked
// completed, Completed raised (the controller saves), disposed.
// Cancel: the running step is cancelled and queued again, the sequence goes idle; it
// starts that step afresh at its next start. Dispose (when initialised): idle, every
// queued step disposed, the queue emptied, OnDispose, and any wait for screens dropped.
//
// Trace: `Log` takes the step trace lines and passes them to the sequence's logger
// ("TutorialSequence", level Debug), which prints only with the framework's debug switch.
//
// Editor fields: "_id" (TutorialSequenceType number), "_steps", "_levelUpOverlay",
// "_levelUpPopup" (kept for the designers; nothing reads them).

#include <memory>
#include <string>
#include <vector>

#include "framework/log/TilLog.h"
#include "framework/utils/Event.h"
#include "framework/utils/Subscription.h"
#include "navigation/OverlayView.h"
#include "navigation/PopupView.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "stats/TutorialSaveData.h"
#include "tutorial/steps/StepRunner.h"
#include "tutorial/steps/TutorialStep.h"

namespace Brisa::Tutorial {

class TutorialSequence : public Platform::Component {
public:
    TillerUtils::Event<TutorialSequence&> Started;
    TillerUtils::Event<TutorialSequence&> Completed;
    TillerUtils::Event<> StepCompleted;

    TutorialSequenceType Id() const { return _id; }
    bool IsActive() const { return _isActive; }
    bool IsCompleted() const { return _data && _data->IsCompleted; }
    TutorialStep* ActiveStep() const { return _runner.Active(); }
    const std::vector<Platform::Ref<TutorialStep>>& Steps() const { return _steps; }
    const std::vector<Platform::Ref<TutorialStep>>& StepQueue() const { return _runner.Queue(); }
    // Waiting for a popup or overlay to close.
    bool IsWaitingForScreens() const {
        return _popupsClosed.IsActive() || _overlayClosed.IsActive();
    }

    virtual bool StepSaving() const { return false; }
    virtual bool StartAtInitialize() const { return false; }
    virtual void Start() { CheckIfTutorialCanBeStarted(); }
    virtual bool CheckIfActivePopupAvailable();
    virtual void Complete();
    virtual void Cancel();

    void Initialize(TutorialSequenceData& data);
    void CheckIfTutorialCanBeStarted();
    void Dispose();
    void ResetTutorial() { PopulateSkippedSteps(0); }
    void PopulateSkippedSteps(int index);
    std::vector<Platform::Ref<TutorialStep>> TakeSteps(int count) const;
    void InvokeCompletedEvent() { Completed.Invoke(*this); }
    void Log(const std::string& message);

    // For scenes built in code; a scene file sets both as editor fields.
    void Configure(TutorialSequenceType id, std::vector<Platform::Ref<TutorialStep>> steps);

    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    virtual void OnInitialize(TutorialSequenceData& data) = 0;
    virtual void OnDispose() {}

    void SetActive(bool active) { _isActive = active; }
    bool IsInitialized() const { return _isInitialized; }

private:
    bool StartNextStep();
    void OnStepStarting(TutorialStep& step);
    void OnStepCompleted();
    void WaitForScreens(bool overlayShown);
    void OnScreenClosed();
    std::string Trace(const char* what, const std::string& detail) const;

    TutorialSequenceType _id = TutorialSequenceType::Invalid;
    std::vector<Platform::Ref<TutorialStep>> _steps;
    bool _isActive = false;
    StepRunner _runner;
    bool _isInitialized = false;
    TutorialSequenceData* _data = nullptr;
    int _activeStepIndex = 0;
    std::unique_ptr<TillerLog::TilLog> _logger;
    Platform::Ref<TillerNavigation::OverlayView> _levelUpOverlay;
    Platform::Ref<TillerNavigation::PopupView> _levelUpPopup;
    TillerUtils::Subscription _popupsClosed;
    TillerUtils::Subscription _overlayClosed;
};

}  // namespace Brisa::Tutorial
