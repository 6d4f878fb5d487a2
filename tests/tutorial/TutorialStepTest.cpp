// Steps run by a sequence: a multi-step plays its sub-steps one after another as one step,
// afresh at every start of its sequence.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/EngineFixture.h"
#include "tutorial/steps/MultiStepTutorial.h"
#include "tutorial/steps/TutorialSequence.h"

namespace {

using namespace Brisa::Tutorial;

// A step that the test completes by hand, journaling its hooks.
class JournalStep : public TutorialStep {
public:
    std::vector<std::string>* journal = nullptr;
    std::string Name() const override { return GetGameObject().name(); }

protected:
    void OnStart() override { journal->push_back(Name() + " start"); }
    void OnComplete() override { journal->push_back(Name() + " complete"); }
};

// A sequence started by the test; like the swerve sequence it goes back to idle when done.
class ReplayedSequence : public TutorialSequence {
public:
    void Complete() override {
        SetActive(false);
        InvokeCompletedEvent();
        Dispose();
        PopulateSkippedSteps(0);
    }

protected:
    void OnInitialize(TutorialSequenceData&) override {}
};

class TutorialSteps : public TestSupport::EngineTest {
protected:
    JournalStep& Step(const std::string& name) {
        auto& step = Create(name).AddComponent<JournalStep>();
        step.journal = &journal;
        return step;
    }
};

TEST_F(TutorialSteps, MultiStepRunsItsSubStepsInOrderAtEveryStartOfItsSequence) {
    JournalStep& first = Step("First");
    JournalStep& second = Step("Second");
    auto& multi = Create("Both").AddComponent<MultiStepTutorial>();
    multi.SetSubSteps({&first, &second});
    JournalStep& after = Step("After");
    auto& sequence = Create("Sequence").AddComponent<ReplayedSequence>();
    sequence.Configure(TutorialSequenceType::SwerveSequence, {&multi, &after});
    TutorialSequenceData record{TutorialSequenceType::SwerveSequence, false, 0};
    sequence.Initialize(record);
    int completed = 0;
    sequence.Completed.Add([&](TutorialSequence&) { ++completed; });

    for (int run = 1; run <= 2; ++run) {
        sequence.Start();
        ASSERT_EQ(multi.ActiveStep(), &first) << "run " << run;
        first.Complete();
        EXPECT_EQ(multi.ActiveStep(), &second);
        EXPECT_EQ(sequence.ActiveStep(), &multi) << "still one step of the sequence";
        second.Complete();
        EXPECT_EQ(sequence.ActiveStep(), &after);
        EXPECT_EQ(record.ActiveStepIndex, 1);
        after.Complete();
        EXPECT_EQ(completed, run);
        EXPECT_FALSE(sequence.IsActive());
    }
    const std::vector<std::string> oneRun = {"First start",     "First complete", "Second start",
                                             "Second complete", "After start",    "After complete"};
    std::vector<std::string> twoRuns = oneRun;
    twoRuns.insert(twoRuns.end(), oneRun.begin(), oneRun.end());
    EXPECT_EQ(TakeJournal(), twoRuns);
}

}  // namespace
