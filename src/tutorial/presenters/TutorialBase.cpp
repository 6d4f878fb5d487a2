/*
 * Play and Stop wrap the subclass's OnPlay and OnStop in the caller's callbacks, and Stop raises
 * Stopped last, once text and hand are reset.
 */
#include "tutorial/presenters/TutorialBase.h"

#include <utility>

#include "platform/core/Log.h"

namespace Brisa::Tutorial {

TutorialBase::TutorialBase() {
    _resources = TutorialResources::Instance();
    if (_resources)
        _hand = _resources->Hand();
}

TutorialTextBehaviour* TutorialBase::text() const {
    return _resources ? _resources->Text() : nullptr;
}

void TutorialBase::Play() {
    OnPlay();
    for (const auto& callback : std::vector<std::function<void()>>(onPlay)) {
        if (callback)
            callback();
    }
}

void TutorialBase::Stop() {
    if (!_resources) {
        Platform::Debug::LogWarning("TutorialResources is destroyed!");
        return;
    }
    if (TutorialTextBehaviour* freeText = text()) {
        freeText->Hide();
        freeText->Dispose();
    }
    // The list is taken out before it runs, so a callback that calls Stop again does not run it a
    // second time.
    for (const auto& callback : std::exchange(onStop, {})) {
        if (callback)
            callback();
    }
    onPlay.clear();
    OnStop();
    if (TutorialHandBehaviour* shared = hand())
        shared->Dispose();
    Stopped.Invoke();
}

}  // namespace Brisa::Tutorial
