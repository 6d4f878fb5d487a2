#pragma once
// Base of the game's scene singletons: one live T per engine, reached through
// T::Instance(), which finds the T in the scene or creates one when there is none.
//
//     class InputController : public TillerUtils::Singleton<InputController> {
//     protected:
//         void OnSingletonAwake() override { ... }   // instead of Awake
//     };
//
// Creation (Awake, final here): when another live T already is the instance, this
// component's object is destroyed (at the end of the frame) and the error
// "Instance of <full type name> already exists, removing <object name> (<type name>)" is
// logged; OnSingletonAwake is not called for it. Otherwise this component becomes the
// instance and OnSingletonAwake runs. Derived classes put their creation steps in
// OnSingletonAwake, never in Awake.
//
// Instance(): when no live instance is set and the application is not quitting, the first
// active T in scene order becomes the instance; when there is none, a new scene object
// named after T's short type name ("InputController") gets a T component. While quitting
// it returns what is set, possibly null.
//
// Lifetimes: the instance is held by a weak handle, so a destroyed instance (or one of an
// engine that is gone) counts as absent. "Quitting" belongs to the engine that received
// the quit (OnApplicationQuit marks it), so a later engine starts afresh. A derived class
// that overrides OnApplicationQuit calls Singleton<T>::OnApplicationQuit().
//
// The lock around Instance() is a recursive mutex: the engine is single-threaded, but a
// T's OnSingletonAwake may itself read Instance() while the lookup that created it runs.

#include <mutex>
#include <string>

#include "framework/utils/TypeName.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace TillerUtils {

namespace Detail {
// Marks an engine whose application quit has begun; lives as long as that engine.
class ApplicationQuitMarker : public Platform::EngineSystem {};

inline bool IsApplicationQuitting() {
    Platform::Engine* engine = Platform::Engine::TryCurrent();
    return engine && engine->GetSystem<ApplicationQuitMarker>() != nullptr;
}
inline void MarkApplicationQuitting() {
    Platform::Engine* engine = Platform::Engine::TryCurrent();
    if (engine && !engine->GetSystem<ApplicationQuitMarker>())
        engine->AddSystem<ApplicationQuitMarker>();
}
}  // namespace Detail

template <typename T>
class Singleton : public Platform::Behaviour {
public:
    static T* Instance();

    void Awake() final;
    void OnApplicationQuit() override { Detail::MarkApplicationQuitting(); }

    // "<object name> (<full type name>)", the component's text form in log lines.
    std::string ToString() const { return name() + " (" + FullTypeName(typeid(*this)) + ")"; }

protected:
    // The derived class's creation step; runs only for the accepted instance.
    virtual void OnSingletonAwake() {}

private:
    static inline Platform::Ref<T> _instance;
    static inline std::recursive_mutex _instanceLock;
};

template <typename T>
T* Singleton<T>::Instance() {
    std::lock_guard<std::recursive_mutex> lock(_instanceLock);
    if (!_instance && !Detail::IsApplicationQuitting()) {
        Platform::Scene& scene = Platform::Engine::Instance().GetScene();
        T* found = scene.FindObjectOfType<T>();
        if (!found)
            found = &scene.CreateObject(ShortTypeName(typeid(T))).template AddComponent<T>();
        _instance = found;
    }
    return _instance.Get();
}

template <typename T>
void Singleton<T>::Awake() {
    T* self = static_cast<T*>(this);
    if (_instance && _instance.Get() != self) {
        Platform::Destroy(GetGameObject());
        Platform::Debug::LogError("Instance of " + FullTypeName(typeid(*this)) +
                                  " already exists, removing " + ToString());
        return;
    }
    _instance = self;
    OnSingletonAwake();
}

}  // namespace TillerUtils
