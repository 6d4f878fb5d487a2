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
//   - Adding allocates only the observer itself: the holders of removed observers are
//     kept (emptied, so their captures go at once) and reused, so an object that
//     subscribes in OnEnable and unsubscribes in OnDisable, as pooled objects do, costs no
//     allocation per activation once warm (unless its handler is too large for
//     std::function to hold inline).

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
        : _entries(std::move(other._entries)),
          _retired(std::move(other._retired)),
          _spare(std::move(other._spare)),
          _removedWhileRaising(other._removedWhileRaising) {
        other._entries.clear();
        other._retired.clear();
        other._spare.clear();
    }
    Event& operator=(const Event&) { return *this; }
    Event& operator=(Event&&) noexcept { return *this; }

    // Adds an observer and returns its token; an empty handler is not added (token 0).
    EventToken Add(Handler handler) {
        if (!handler)
            return 0;
        EventToken token = Detail::NextEventToken();
        _entries.push_back({token, Hold(std::move(handler))});
        return token;
    }

    // True when an observer with this token was listed.
    bool Remove(EventToken token) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->token != token || !it->handler)
                continue;
            if (_raising > 0) {
                _retired.push_back(std::move(it->handler));
                _removedWhileRaising = true;
            } else {
                Retire(std::move(it->handler));
                _entries.erase(it);
            }
            return true;
        }
        return false;
    }

    void Clear() {
        if (_raising == 0) {
            for (Entry& entry : _entries)
                Retire(std::move(entry.handler));
            _entries.clear();
            return;
        }
        for (Entry& entry : _entries) {
            if (entry.handler)
                _retired.push_back(std::move(entry.handler));
        }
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
        for (std::shared_ptr<Handler>& holder : _retired)
            Retire(std::move(holder));
        _retired.clear();
        _removedWhileRaising = false;
    }

    std::shared_ptr<Handler> Hold(Handler&& handler) {
        if (_spare.empty())
            return std::make_shared<Handler>(std::move(handler));
        std::shared_ptr<Handler> holder = std::move(_spare.back());
        _spare.pop_back();
        *holder = std::move(handler);
        return holder;
    }

    // Keeps a removed observer's holder for a later Add, unless a raise still runs it.
    void Retire(std::shared_ptr<Handler> holder) {
        if (!holder || holder.use_count() != 1)
            return;
        *holder = nullptr;  // its captures are released now, as on a plain removal
        _spare.push_back(std::move(holder));
    }

    std::vector<Entry> _entries;
    std::vector<std::shared_ptr<Handler>> _retired;  // removed during a raise
    std::vector<std::shared_ptr<Handler>> _spare;    // empty holders for the next Add
    int _raising = 0;
    bool _removedWhileRaising = false;
};

}  // namespace TillerUtils
