#pragma once
// Where an Animator's events go: every component on the Animator's own object that
// implements this interface gets each event, in component order (behaviours only while
// active and enabled). Nothing registers, so nothing dangles when a receiver goes away.
//
//     class Turret : public Behaviour, public IAnimationEventReceiver {
//         void OnAnimationEvent(std::string_view name) override {
//             if (name == "Shoot") Fire();
//         }
//     };

#include <string_view>

namespace Platform {

class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view eventName) = 0;
};

}  // namespace Platform
