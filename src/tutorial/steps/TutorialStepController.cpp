/*
 * Ties the configured sequences to their records in the player data. Initialize hands out the
 * records, then subscribes, then saves; from there the sequences' events drive saving and are
 * passed on through the static events. The sequences hold references into the record vector, so
 * the vector must not reallocate while they are in use. Dispose undoes the set-up and clears the
 * flag, which lets a later Initialize run again.
 */
#include "tutorial/steps/TutorialStepController.h"

#include "platform/core/FieldVisitor.h"
#include "stats/PlayerData.h"
#include "stats/PlayerStats.h"
#include "tutorial/presenters/TutorialController.h"

namespace Brisa::Tutorial {

void TutorialStepController::Initialize() {
    if (_isInitialized)
        return;
    // Must be set before the loop below, since RecordFor searches and appends through this
    // pointer.
    _saveData = &Game::PlayerData::Instance().TutorialSaveData();
    // The sequences keep references to their records: no append may move them.
    _saveData->Sequences.reserve(_saveData->Sequences.size() + _sequences.size());
    for (const auto& sequence : _sequences) {
        if (sequence)
            sequence->Initialize(RecordFor(sequence->Id()));
    }
    // Subscribing after the loop means that events raised while sequences initialize are not heard
    // here; the one Save below covers the records added.
    Subscribe();
    Save();
    _isInitialized = true;
}

TutorialSequenceData& TutorialStepController::RecordFor(TutorialSequenceType id) {
    for (TutorialSequenceData& record : _saveData->Sequences) {
        if (record.Id == id)
            return record;
    }
    // Stays within the capacity reserved by Initialize: with 2 saved records and 5 sequences there
    // is room for 7, and at most 5 are appended. Two sequences with the same Id share one record.
    return _saveData->Sequences.emplace_back(TutorialSequenceData{id, false, 0});
}

void TutorialStepController::Subscribe() {
    for (const auto& sequence : _sequences) {
        if (sequence)
            _observers.push_back(Observers{sequence});
    }
    for (Observers& observers : _observers)
        observers.stepCompleted = observers.sequence->StepCompleted.Add([this] { Save(); });
    for (Observers& observers : _observers)
        observers.completed = observers.sequence->Completed.Add([this](TutorialSequence& done) {
            // Listeners run before the save, so what they change in the player data is written
            // with it.
            SequenceCompleted.Invoke(done);
            Save();
        });
    for (Observers& observers : _observers)
        observers.started = observers.sequence->Started.Add(
            [](TutorialSequence& started) { SequenceStarted.Invoke(started); });
}

void TutorialStepController::Unsubscribe() {
    for (const Observers& observers : _observers) {
        // An entry whose reference no longer resolves is skipped; its tokens go with the list
        // below.
        if (TutorialSequence* sequence = observers.sequence.Get()) {
            sequence->StepCompleted.Remove(observers.stepCompleted);
            sequence->Completed.Remove(observers.completed);
            sequence->Started.Remove(observers.started);
        }
    }
    _observers.clear();
}

void TutorialStepController::Save() {
    Game::PlayerData::Instance().SaveTutorialSaveData();
    MorStats::PlayerStats::SaveDirtyStats();
}

bool TutorialStepController::IsSequenceActive(TutorialSequenceType sequenceType) const {
    const TutorialSequence* sequence = FindSequence(sequenceType);
    return sequence && sequence->IsActive();
}

bool TutorialStepController::IsAnySequenceActive() const {
    for (const auto& sequence : _sequences) {
        if (sequence && sequence->IsActive())
            return true;
    }
    return false;
}

TutorialSequence* TutorialStepController::FindSequence(TutorialSequenceType sequenceType) const {
    for (const auto& sequence : _sequences) {
        if (sequence && sequence->Id() == sequenceType)
            return sequence.Get();
    }
    return nullptr;
}

void TutorialStepController::Complete() {
    for (const auto& sequence : _sequences) {
        if (sequence)
            sequence->Complete();
    }
    Save();
}

void TutorialStepController::Dispose() {
    if (!_isInitialized)
        return;
    // Cleared first, so a nested call to Dispose returns at once.
    _isInitialized = false;
    for (const auto& sequence : _sequences) {
        if (sequence)
            sequence->Dispose();
    }
    Unsubscribe();
    if (TutorialController::IsTutorialActive())
        TutorialController::StopActiveTutorial();
}

void TutorialStepController::Reflect(Platform::FieldVisitor& visitor) {
    SingletonBehaviour::Reflect(visitor);
    Platform::Field(visitor, "_sequences", _sequences);
}

}  // namespace Brisa::Tutorial
