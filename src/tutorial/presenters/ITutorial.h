#pragma once
// A presenter: one gesture shown with the tutorial hand (see TutorialBase).
//
// Presenters are plain objects shared through std::shared_ptr: the facade, the step that
// asked for one and the routines that animate it each hold a share, so a presenter stays
// alive for as long as anything still animates it.

#include <functional>

#include "framework/utils/Event.h"

namespace Brisa::Tutorial {

class ITutorial {
public:
    virtual ~ITutorial() = default;
    // Raised every time the presenter stops.
    virtual TillerUtils::EventToken AddStopped(std::function<void()> handler) = 0;
    virtual void RemoveStopped(TillerUtils::EventToken token) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

// For objects that own a tutorial of their own.
class IHasTutorial {
public:
    virtual ~IHasTutorial() = default;
    virtual void PlayTutorial() = 0;
    virtual void StopTutorial() = 0;
};

}  // namespace Brisa::Tutorial
