#pragma once
// The three sequences of the game, each started by its own trigger:
//   MoveWithJoystickSequence  every level start (runner or drag race) until completed;
//   DragRaceSequence          a level start while the level being started is a drag race;
//                             when a level starts while it is still active, the race it was
//                             teaching is gone: it is cancelled first (which gives the game
//                             its time scale back) and then started as usual;
//   SwerveSequence            the player's car entering a swerve trigger volume. It never
//                             marks its record completed: completing goes back to idle with
//                             the full step list, so the next trigger plays it again. It
//                             keeps its trigger for as long as it exists.
// The first two drop their level-start observer when disposed.

#include "framework/utils/Subscription.h"
#include "platform/resources/ComponentRegistry.h"
#include "tutorial/steps/TutorialSequence.h"

namespace Brisa::Tutorial {

class MoveWithJoystickSequence : public TutorialSequence {
protected:
    void OnInitialize(TutorialSequenceData& data) override;
    void OnDispose() override { _levelStarted.Reset(); }

private:
    TillerUtils::Subscription _levelStarted;
};

inline const Platform::ComponentType<MoveWithJoystickSequence>
    kMoveWithJoystickSequenceComponentType{"MoveWithJoystickSequence"};

class DragRaceSequence : public TutorialSequence {
protected:
    void OnInitialize(TutorialSequenceData& data) override;
    void OnDispose() override { _levelStarted.Reset(); }

private:
    void OnLevelStarted();

    TillerUtils::Subscription _levelStarted;
};

inline const Platform::ComponentType<DragRaceSequence> kDragRaceSequenceComponentType{
    "DragRaceSequence"};

class SwerveSequence : public TutorialSequence {
public:
    void Complete() override;

protected:
    void OnInitialize(TutorialSequenceData& data) override;

private:
    TillerUtils::Subscription _triggered;
};

inline const Platform::ComponentType<SwerveSequence> kSwerveSequenceComponentType{"SwerveSequence"};

}  // namespace Brisa::Tutorial
