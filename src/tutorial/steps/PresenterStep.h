#pragma once
// A step that shows a hand presenter while it runs.

#include <memory>
#include <utility>

#include "tutorial/presenters/ITutorial.h"
#include "tutorial/steps/TutorialStep.h"

namespace Brisa::Tutorial {

class PresenterStep : public TutorialStep {
public:
    const std::shared_ptr<ITutorial>& Presenter() const { return _tutorial; }

protected:
    // Stops the presenter this step showed, if it still holds one.
    void StopPresenter() {
        if (auto tutorial = std::exchange(_tutorial, nullptr))
            tutorial->Stop();
    }

    std::shared_ptr<ITutorial> _tutorial;
};

}  // namespace Brisa::Tutorial
