/*
 * Clears the active tutorial kept by TutorialController when this singleton is destroyed, and
 * exposes its hand and text references to a field visitor.
 */
#include "tutorial/presenters/TutorialResources.h"

#include "platform/core/FieldVisitor.h"
#include "tutorial/presenters/TutorialController.h"

namespace Brisa::Tutorial {

void TutorialResources::OnDestroy() {
    TutorialController::ForgetActiveTutorial();
}

void TutorialResources::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_hand", _hand);
    Platform::Field(visitor, "_text", _text);
}

}  // namespace Brisa::Tutorial
