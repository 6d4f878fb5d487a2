#pragma once
// The second singleton base (the tutorial step controller uses it): the instance is the
// first active T found in the scene; nothing is ever created on demand.
//
//     class TutorialController : public TillerUtils::SingletonBehaviour<TutorialController> {
//     protected:
//         void OnAwake() override { ... }   // instead of Awake
//     };
//
// Creation (Awake, final here): when no live instance is known, the first active T in
// scene order is taken and its OnAwake() runs (usually this component's own); when there
// is none the engine warning "An instance of <full type name> is needed in the scene, but
// there is none." is logged. Then, when the known instance is another component, this
// component's object is destroyed (at the end of the frame).
// Instance(): the same look-up (with OnAwake() on the found T, or the same warning) when
// no live instance is known. SetInstance sets it without calling OnAwake().
// The instance is held by a weak handle: a destroyed one (or one of an engine that is
// gone) counts as absent. OnAwake therefore runs once for each T that becomes the
// instance through a look-up. A derived Reflect override calls this one first.

#include <string>

#include "framework/utils/TypeName.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace TillerUtils {

template <typename T>
class SingletonBehaviour : public Platform::Behaviour {
public:
    // Editor data for debug overlays; not read by code.
    bool DrawDebugLabel = false;
    bool DrawTimeLabel = false;
    bool DrawFPSLabel = false;

    static T* Instance() {
        if (!_instance)
            LookUp();
        return _instance.Get();
    }
    static void SetInstance(T* instance) { _instance = instance; }

    void Awake() final {
        if (!_instance)
            LookUp();
        if (_instance && _instance.Get() != static_cast<T*>(this))
            Platform::Destroy(GetGameObject());
    }

    void Reflect(Platform::FieldVisitor& visitor) override {
        Platform::Field(visitor, "DrawDebugLabel", DrawDebugLabel);
        Platform::Field(visitor, "DrawTimeLabel", DrawTimeLabel);
        Platform::Field(visitor, "DrawFPSLabel", DrawFPSLabel);
    }

protected:
    // The derived class's creation step; runs for the T that a look-up made the instance.
    virtual void OnAwake() {}

private:
    static void LookUp() {
        T* found = Platform::Engine::Instance().GetScene().FindObjectOfType<T>();
        _instance = found;
        if (found) {
            static_cast<SingletonBehaviour*>(found)->OnAwake();
            return;
        }
        Platform::Debug::LogWarning("An instance of " + FullTypeName(typeid(T)) +
                                    " is needed in the scene, but there is none.");
    }

    static inline Platform::Ref<T> _instance;
};

}  // namespace TillerUtils
