#pragma once
// ListenWhileActive: the base of the merge table's components that listen to something
// from their first frame on, stop while switched off and listen again whenever they are
// switched on later. The garage switches its table and panel off and on at every visit, so
// a listener made only on the first frame would be gone after the first visit.
//
// StartListening runs on the first frame and at every later activation; StopListening at
// every deactivation, also one before the first frame. Both must be safe to repeat.

#include "platform/core/Component.h"

namespace Brisa::Merge {

class ListenWhileActive : public Platform::Behaviour {
public:
    void Start() override {
        _started = true;
        StartListening();
    }
    void OnEnable() override {
        if (_started)
            StartListening();
    }
    void OnDisable() override { StopListening(); }

protected:
    virtual void StartListening() = 0;
    virtual void StopListening() = 0;

private:
    bool _started = false;
};

}  // namespace Brisa::Merge
