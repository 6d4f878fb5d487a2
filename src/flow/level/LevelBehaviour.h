#pragma once
// LevelBehaviour: the root component of every level template. The level controller
// instantiates the template and initializes it; the running level reports its own end.
//
//   Initialize(onInitialized)   raises Started, tells the publisher SDK that the level
//                               started (regular, PlayerLevel), invokes onInitialized (if
//                               any) and switches the input on.
//   LevelComplete(isSuccess, _) tells the SDK that the level completed (regular,
//                               PlayerLevel) on every call, a lost level too; only the first
//                               call for this level also switches the input off and raises
//                               Completed(isSuccess). The delay argument is accepted for the
//                               callers and not used: the controller's end-of-level
//                               sequence has its own wait.
//   Dispose()                   a hook for levels that hold something outside their
//                               hierarchy; the base does nothing.
//
// Started and Completed are static observer lists: whoever subscribes removes its own
// observer again. Started is also what floating joysticks listen to (see
// FloatingJoystick::ListenForLevelStarts).
//
// Editor fields: "subLevels", a list of {"subLevelIndex", "subLevelObjects"}: sections of
// the level for the level's own components; the level flow does not read them.

#include <functional>
#include <vector>

#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

struct SubLevel {
    int subLevelIndex = 0;
    std::vector<Platform::Ref<Platform::GameObject>> subLevelObjects;

    void Reflect(Platform::FieldVisitor& visitor);
};

class LevelBehaviour : public Platform::Behaviour {
public:
    // Raised when a level has been initialized.
    static inline TillerUtils::Event<> Started;
    // Raised once per level, with whether it was won.
    static inline TillerUtils::Event<bool> Completed;

    std::vector<SubLevel> subLevels;

    virtual void Initialize(std::function<void()> onInitialized);
    void LevelComplete(bool isSuccess, float delay);
    virtual void Dispose() {}

    bool IsCompleted() const { return _isCompleted; }

    void Reflect(Platform::FieldVisitor& visitor) override;

    // Drops every observer of both lists, as at the start of a run. For tests.
    static void ResetForTesting();

private:
    bool _isCompleted = false;
};

inline const Platform::ComponentType<LevelBehaviour> kLevelBehaviourComponentType{"LevelBehaviour"};

}  // namespace Brisa::Game
