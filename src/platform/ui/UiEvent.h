#pragma once
// A list of listeners that a UI control notifies (a button's click, a slider's change).
//
// AddListener hands back an id for RemoveListener, so whoever subscribes can undo
// exactly its own subscription (subscribe in OnEnable, remove in OnDisable). Listeners
// run in the order they were added. Changes made while the event is being invoked apply
// to the next invocation, except that a listener removed meanwhile is no longer called.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Platform {

// 0 is never handed out, so it can mean "not subscribed".
using ListenerId = std::uint64_t;

template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId AddListener(Listener listener) {
        ListenerId id = ++_lastId;
        _listeners.push_back({id, std::move(listener)});
        return id;
    }
    // False when the id is not (or no longer) subscribed.
    bool RemoveListener(ListenerId id) {
        return std::erase_if(_listeners, [id](const Entry& entry) { return entry.id == id; }) > 0;
    }
    void RemoveAllListeners() { _listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(_listeners.size()); }

    void Invoke(Args... args) const {
        std::vector<Entry> snapshot = _listeners;
        for (const Entry& entry : snapshot) {
            if (IsSubscribed(entry.id))
                entry.listener(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    bool IsSubscribed(ListenerId id) const {
        return std::any_of(_listeners.begin(), _listeners.end(),
                           [id](const Entry& entry) { return entry.id == id; });
    }

    std::vector<Entry> _listeners;
    ListenerId _lastId = 0;
};

}  // namespace Platform
