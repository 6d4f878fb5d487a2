#pragma once
// One observer on one observer list, removed again when the Subscription is reset,
// reassigned or destroyed, so that an object can never leave an observer behind in a
// list that outlives it.
//
//     _gameStarted = Subscription::To(InLevelController::GameStarted,
//                                     [this] { OnGameStarted(); });
//     _gameStarted.Reset();   // or let the member go with its owner
//
// A list that belongs to a scene object (a gate's own notification) is given with its
// owner: the observer is then removed only while the owner is still alive, because the
// list goes with it. Subscribing costs no allocation beyond the list's own (a first Ref
// to an owner may make its life token once). Move-only. Main thread only.

#include <utility>

#include "framework/utils/Event.h"
#include "platform/core/Object.h"

namespace TillerUtils {

class Subscription {
public:
    Subscription() = default;
    ~Subscription() { Reset(); }
    Subscription(Subscription&& other) noexcept { TakeFrom(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // On a list that lives as long as the program (a static list).
    template <typename... Args, typename Handler>
    [[nodiscard]] static Subscription To(Event<Args...>& list, Handler&& handler) {
        Subscription subscription;
        subscription._token = list.Add(std::forward<Handler>(handler));
        subscription._list = &list;
        subscription._remove = &RemoveFrom<Args...>;
        return subscription;
    }

    // On a list that belongs to `owner` and goes with it.
    template <typename... Args, typename Handler>
    [[nodiscard]] static Subscription To(Platform::Object& owner, Event<Args...>& list,
                                         Handler&& handler) {
        Subscription subscription = To(list, std::forward<Handler>(handler));
        subscription._owner = Platform::Ref<Platform::Object>(&owner);
        subscription._owned = true;
        return subscription;
    }

    bool IsActive() const { return _remove != nullptr; }

    void Reset() {
        auto remove = std::exchange(_remove, nullptr);
        const bool listAlive = !_owned || _owner.IsAlive();
        _owner.Reset();
        _owned = false;
        if (remove && listAlive)
            remove(_list, _token);
        _list = nullptr;
        _token = 0;
    }

private:
    template <typename... Args>
    static void RemoveFrom(void* list, EventToken token) {
        static_cast<Event<Args...>*>(list)->Remove(token);
    }

    void TakeFrom(Subscription& other) {
        _list = std::exchange(other._list, nullptr);
        _remove = std::exchange(other._remove, nullptr);
        _token = std::exchange(other._token, 0);
        _owner = std::move(other._owner);
        _owned = std::exchange(other._owned, false);
    }

    void* _list = nullptr;
    void (*_remove)(void*, EventToken) = nullptr;
    EventToken _token = 0;
    Platform::Ref<Platform::Object> _owner;
    bool _owned = false;
};

}  // namespace TillerUtils
