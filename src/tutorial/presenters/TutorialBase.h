#pragma once
// TutorialBase: what every presenter shares.
//
// At construction it borrows the shared hand of TutorialResources (subclasses then place
// it). Play runs OnPlay, then the `onPlay` callbacks. Stop, when the resources it borrowed
// from still exist: the free-standing text is hidden and reset, the `onStop` callbacks
// run, both callback lists are emptied, OnStop runs, the hand is reset (Dispose) and
// Stopped is raised; when they are gone (scene teardown) it only warns
// "TutorialResources is destroyed!". Stopping twice repeats the reset and raises Stopped
// again.
//
// Presenters are created through std::make_shared (the facade's Play… operations do it);
// routines and tween callbacks hold a weak or shared share of the presenter, never a bare
// pointer.

#include <functional>
#include <memory>
#include <vector>

#include "framework/utils/Event.h"
#include "platform/core/Object.h"
#include "tutorial/presenters/ITutorial.h"
#include "tutorial/presenters/TutorialHandBehaviour.h"
#include "tutorial/presenters/TutorialResources.h"
#include "tutorial/presenters/TutorialTextBehaviour.h"

namespace Brisa::Tutorial {

class TutorialBase : public ITutorial, public std::enable_shared_from_this<TutorialBase> {
public:
    TutorialBase();

    TillerUtils::EventToken AddStopped(std::function<void()> handler) override {
        return Stopped.Add(std::move(handler));
    }
    void RemoveStopped(TillerUtils::EventToken token) override { Stopped.Remove(token); }
    void Play() override;
    void Stop() override;

    TutorialHandBehaviour* hand() const { return _hand.Get(); }
    void SetHand(TutorialHandBehaviour* hand) { _hand = hand; }
    // The free-standing text of TutorialResources; null without one.
    TutorialTextBehaviour* text() const;

    TillerUtils::Event<> Stopped;
    std::vector<std::function<void()>> onStop;
    std::vector<std::function<void()>> onPlay;

protected:
    virtual void OnPlay() = 0;
    virtual void OnStop() = 0;

    template <typename Self>
    std::shared_ptr<Self> SharedAs() {
        return std::static_pointer_cast<Self>(shared_from_this());
    }
    template <typename Self>
    std::weak_ptr<Self> WeakAs() {
        return SharedAs<Self>();
    }

private:
    Platform::Ref<TutorialResources> _resources;
    Platform::Ref<TutorialHandBehaviour> _hand;
};

}  // namespace Brisa::Tutorial
