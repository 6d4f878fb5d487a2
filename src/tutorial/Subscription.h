#pragma once
// One observer on one observer list, removed again when the Subscription is reset,
// reassigned or destroyed, so a tutorial object can never leave an observer behind in a
// static list that outlives it.
//
//     _dragBegin = Subscription::To(InputController::DragBegin,
//                                   [this](Platform::Vector3) { OnDragBegin(); });
//     _dragBegin.Reset();   // or let the member go with its owner
//
// A list that belongs to a scene object (a manager's instance list) is given with its
// owner: the observer is then removed only while the owner is still alive, because the
// list goes with it. Move-only. Main thread only.

#include <functional>
#include <utility>

#include "framework/utils/Event.h"
#include "platform/core/Object.h"

namespace Brisa::Tutorial {

class Subscription {
public:
    Subscription() = default;
    ~Subscription() { Reset(); }
    Subscription(Subscription&& other) noexcept : _remove(std::exchange(other._remove, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _remove = std::exchange(other._remove, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // On a list that lives as long as the program (a static list).
    template <typename... Args, typename Handler>
    static Subscription To(TillerUtils::Event<Args...>& list, Handler&& handler) {
        const TillerUtils::EventToken token = list.Add(std::forward<Handler>(handler));
        Subscription subscription;
        subscription._remove = [&list, token] { list.Remove(token); };
        return subscription;
    }

    // On a list that belongs to `owner` and goes with it.
    template <typename... Args, typename Handler>
    static Subscription To(Platform::Object& owner, TillerUtils::Event<Args...>& list,
                           Handler&& handler) {
        const TillerUtils::EventToken token = list.Add(std::forward<Handler>(handler));
        Subscription subscription;
        subscription._remove = [alive = Platform::Ref<Platform::Object>(&owner), &list, token] {
            if (alive)
                list.Remove(token);
        };
        return subscription;
    }

    bool IsActive() const { return static_cast<bool>(_remove); }

    void Reset() {
        if (auto remove = std::exchange(_remove, {}))
            remove();
    }

private:
    std::function<void()> _remove;
};

}  // namespace Brisa::Tutorial
