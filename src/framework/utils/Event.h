#pragma once
// A list of observers that is raised as one notification.
//
//     Event<int> Changed;
//     EventToken token = Changed.Add([](int value) { ... });
//     Changed.Invoke(3);
//     Changed.Remove(token);
//
// Contract:
//   - Observers run in the order they were added. An empty list is skipped at no cost.
//   - Invoke is re-entrant. An observer removed while the list is being raised is not
//     called afterwards in that raise; an observer added while it is being raised is
//     first called by the next raise. A running observer may remove itself.
//   - Tokens are unique across all lists for the whole run, so removing with a token of
//     another list, a stale token or 0 is a harmless no-op.
//   - Observers belong to the object they subscribed to: a copy starts with none, and
//     assigning (copy or move) leaves the target's observers as they were. A moved-into
//     object takes over the observers of the one it was constructed from.
//   - Main thread only, like everything else in the frame loop.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace TillerUtils {

using EventToken = std::uint64_t;  // 0 never names an observer

namespace Detail {
inline EventToken NextEventToken() {
    static EventToken next = 0;
    return ++next;
}
}  // namespace Detail

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event(Event&& other) noexcept
        : _entries(std::move(other._entries)), _removedWhileRaising(other._removedWhileRaising) {
        other._entries.clear();
    }
    Event& operator=(const Event&) { return *this; }
    Event& operator=(Event&&) noexcept { return *this; }

    // Adds an observer and returns its token; an empty handler is not added (token 0).
    EventToken Add(Handler handler) {
        if (!handler)
            return 0;
        EventToken token = Detail::NextEventToken();
        _entries.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    // True when an observer with this token was listed.
    bool Remove(EventToken token) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->token != token || !it->handler)
                continue;
            if (_raising > 0) {
                it->handler.reset();
                _removedWhileRaising = true;
            } else {
                _entries.erase(it);
            }
            return true;
        }
        return false;
    }

    void Clear() {
        if (_raising == 0) {
            _entries.clear();
            return;
        }
        for (Entry& entry : _entries)
            entry.handler.reset();
        _removedWhileRaising = true;
    }

    void Invoke(Args... args) {
        if (_entries.empty())
            return;
        ++_raising;
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Holding the handler keeps it alive even if it removes itself while running.
            std::shared_ptr<Handler> handler = _entries[i].handler;
            if (handler)
                (*handler)(args...);
        }
        if (--_raising == 0 && _removedWhileRaising)
            Compact();
    }

    int Count() const {
        int live = 0;
        for (const Entry& entry : _entries)
            live += entry.handler ? 1 : 0;
        return live;
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        EventToken token;
        std::shared_ptr<Handler> handler;  // null once removed during a raise
    };

    void Compact() {
        std::erase_if(_entries, [](const Entry& entry) { return !entry.handler; });
        _removedWhileRaising = false;
    }

    std::vector<Entry> _entries;
    int _raising = 0;
    bool _removedWhileRaising = false;
};

}  // namespace TillerUtils
