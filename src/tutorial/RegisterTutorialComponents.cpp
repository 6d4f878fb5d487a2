/*
 * Fills the shared component registry with the tutorial's types, pairing each C++ type with the
 * string it is registered under. It covers both the current sequences, steps and presenters and
 * the older types from Game::Legacy. The names are plain literals, so renaming a class does not
 * change the name it is registered under.
 */
#include "tutorial/RegisterTutorialComponents.h"

#include "platform/resources/ComponentRegistry.h"
#include "tutorial/focus/BackgroundBlacken.h"
#include "tutorial/focus/InputBlocker.h"
#include "tutorial/legacy/Tutorial.h"
#include "tutorial/legacy/TutorialController.h"
#include "tutorial/presenters/TutorialHandBehaviour.h"
#include "tutorial/presenters/TutorialResources.h"
#include "tutorial/presenters/TutorialTextBehaviour.h"
#include "tutorial/steps/GestureSteps.h"
#include "tutorial/steps/MultiStepTutorial.h"
#include "tutorial/steps/Sequences.h"
#include "tutorial/steps/ShiftUpUntilEndStep.h"
#include "tutorial/steps/SwerveTutorialTrigger.h"
#include "tutorial/steps/TutorialStep.h"
#include "tutorial/steps/TutorialStepController.h"

namespace Brisa::Tutorial {

void RegisterTutorialComponents() {
    Platform::ComponentRegistry& components = Platform::ComponentRegistry::Instance();
    // One name stands for the whole set: once it is present, everything below is skipped. New
    // registrations therefore belong after this check, and nothing else may register
    // "TutorialStepController" beforehand, or the other components would stay unregistered.
    if (components.IsRegistered("TutorialStepController"))
        return;
    components.Register<TutorialStepController>("TutorialStepController");
    components.Register<MoveWithJoystickSequence>("MoveWithJoystickSequence");
    components.Register<SwerveSequence>("SwerveSequence");
    components.Register<DragRaceSequence>("DragRaceSequence");
    components.Register<MoveWithJoystickStep>("MoveWithJoystickStep");
    components.Register<SwerveStep>("SwerveStep");
    components.Register<ShiftUpUntilEndStep>("ShiftUpUntilEndStep");
    components.Register<MultiStepTutorial>("MultiStepTutorial");
    components.Register<SwerveTutorialTrigger>("SwerveTutorialTrigger");
    components.Register<TutorialResources>("TutorialResources");
    components.Register<TutorialHandBehaviour>("TutorialHandBehaviour");
    components.Register<TutorialTextBehaviour>("TutorialTextBehaviour");
    components.Register<InputBlocker>("InputBlocker");
    components.Register<BackgroundBlacken>("BackgroundBlacken");
    // The name leaves out the Legacy namespace, so it differs from "TutorialStepController" above
    // by just one word.
    components.Register<Game::Legacy::TutorialController>("TutorialController");
    components.Register<Game::Legacy::OldDragTutorial>("OldDragTutorial");
    components.Register<Game::Legacy::OldHoldTutorial>("OldHoldTutorial");
    components.Register<Game::Legacy::FakeCursor>("FakeCursor");
}

}  // namespace Brisa::Tutorial
