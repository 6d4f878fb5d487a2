#pragma once
// TutorialStepController: the scene singleton that owns the game's tutorial sequences
// (components on the objects below it, listed in `_sequences`) and keeps their records
// in the player's tutorial progress.
//
// Initialize (its first frame; once): every configured sequence gets its record, the
// first one with its Id in the player data's tutorial record or a new
// {Id, IsCompleted false, ActiveStepIndex 0} appended (records of sequences no longer
// configured stay untouched), and is initialized with it. The controller then listens
// to every sequence (StepCompleted → Save; Completed → SequenceCompleted, Save; Started →
// SequenceStarted) and saves, so a first launch writes a record for every sequence.
//   Save                 the tutorial record as JSON, then the stat store's dirty stats.
//   IsSequenceActive     a configured sequence with that Id is active.
//   IsAnySequenceActive, Complete (every sequence completed, then Save).
//   Dispose              (when initialised) every sequence disposed, the observers dropped
//                        and the active hand presenter stopped; it runs when the controller
//                        is destroyed, so a torn-down scene leaves no tutorial running and
//                        no frozen time scale behind.
//
// Editor fields: "_sequences" (sequence components), and the singleton base's.

#include <vector>

#include "framework/utils/Event.h"
#include "framework/utils/SingletonBehaviour.h"
#include "platform/resources/ComponentRegistry.h"
#include "stats/TutorialSaveData.h"
#include "tutorial/steps/TutorialSequence.h"

namespace Brisa::Tutorial {

class TutorialStepController : public TillerUtils::SingletonBehaviour<TutorialStepController> {
public:
    static inline TillerUtils::Event<TutorialSequence&> SequenceStarted;
    static inline TillerUtils::Event<TutorialSequence&> SequenceCompleted;

    bool IsInitialized() const { return _isInitialized; }
    void Initialize();
    void Save();
    bool IsSequenceActive(TutorialSequenceType sequenceType) const;
    bool IsAnySequenceActive() const;
    void Complete();
    void Dispose();

    TutorialSequence* FindSequence(TutorialSequenceType sequenceType) const;
    // For scenes built in code; a scene file lists them as an editor field.
    void SetSequences(std::vector<Platform::Ref<TutorialSequence>> sequences) {
        _sequences = std::move(sequences);
    }

    void Start() override { Initialize(); }
    void OnDestroy() override { Dispose(); }
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    struct Observers {
        Platform::Ref<TutorialSequence> sequence;
        TillerUtils::EventToken stepCompleted = 0;
        TillerUtils::EventToken completed = 0;
        TillerUtils::EventToken started = 0;
    };

    TutorialSequenceData& RecordFor(TutorialSequenceType id);
    void Subscribe();
    void Unsubscribe();

    std::vector<Platform::Ref<TutorialSequence>> _sequences;
    TutorialSaveData* _saveData = nullptr;
    bool _isInitialized = false;
    std::vector<Observers> _observers;
};

inline const Platform::ComponentType<TutorialStepController> kTutorialStepControllerComponentType{
    "TutorialStepController"};

}  // namespace Brisa::Tutorial
