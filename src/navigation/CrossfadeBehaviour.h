#pragma once
// CrossfadeBehaviour: the full-screen cover image that hides screen changes. It sits on
// the object of the cover Image (found on first use, when its colour is recorded); there
// is one per scene: the first to wake becomes Instance() and activates itself, a later one
// destroys its own object.
//
//   BeginTransition(cb)  cover set transparent and activated, alpha faded to 1 over
//                        CrossfadeOut seconds, then cb.
//   EndTransition(cb)    alpha faded to 0 over CrossfadeIn seconds (in-out-expo), then cb.
//                        The cover stays active and transparent.
//   FullTransition(cb)   cover activated, alpha to 1 over CrossfadeOut, cb, then alpha to
//                        0 over CrossfadeIn.
// Every fade runs in real time, unaffected by the game's time scale, so a change of panel
// while the game is paused (time scale 0) still uncovers the screen. Each operation first
// completes whatever transition still runs on the cover, so that transition's callback
// still runs.
//
// The cover catches touches while it is fading or covering, and lets them through once it
// has cleared (an active transparent image would otherwise swallow every press).
//
// Editor fields: "CrossfadeIn", "CrossfadeOut" (seconds).

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Graphic.h"

namespace TillerNavigation {

class CrossfadeBehaviour : public Platform::Behaviour {
public:
    using Callback = std::function<void()>;

    static CrossfadeBehaviour* Instance() { return _instance.Get(); }

    // Seconds the cover takes to clear.
    float CrossfadeIn = 0.5f;
    // Seconds the cover takes to cover the screen.
    float CrossfadeOut = 0.5f;

    void BeginTransition(Callback transitionActiveCallback);
    void EndTransition(Callback transitionCompleteCallback = {});
    void FullTransition(Callback transitionCompleteCallback);

    void Awake() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    // The cover image, with its colours recorded on first use; null when the object has none.
    Platform::Image* Cover();
    // Completes and stops the fades still running on the cover.
    void CompleteRunningTransition();
    Platform::TweenHandle FadeTo(Platform::Image& cover, float alpha, float duration);

    static inline Platform::Ref<CrossfadeBehaviour> _instance;

    Platform::Ref<Platform::Image> _image;
    Platform::Color _openColor;
    Platform::Color _closeColor;
};

inline const Platform::ComponentType<CrossfadeBehaviour> kCrossfadeBehaviourComponentType{
    "CrossfadeBehaviour"};

}  // namespace TillerNavigation
