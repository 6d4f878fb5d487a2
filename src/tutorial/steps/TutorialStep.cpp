/*
 * Moves a step through its states: the step's own hook runs first, then the started flag changes,
 * and the event goes out last, so listeners already see the new flag.
 */
#include "tutorial/steps/TutorialStep.h"

#include <typeinfo>
#include <utility>

#include "framework/utils/TypeName.h"
#include "platform/core/FieldVisitor.h"

namespace Brisa::Tutorial {

std::string TutorialStep::Name() const {
    return TillerUtils::ShortTypeName(typeid(*this));
}

void TutorialStep::Start() {
    OnStart();
    _isStarted = true;
    Started.Invoke();
}

void TutorialStep::Complete() {
    OnComplete();
    _isStarted = false;
    Completed.Invoke();
}

void TutorialStep::Restart() {
    Dispose();
    Initialize();
    OnStart();
    _isStarted = true;
    Started.Invoke();
}

}  // namespace Brisa::Tutorial
