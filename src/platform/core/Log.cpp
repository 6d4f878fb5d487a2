/*
 * Routes every message through Debug::Write, which prints it if printing is on and then passes it
 * to the listeners. The print switch, the listeners and the id counter live in one process-wide
 * LogState. ScopedLogCapture is built on the same calls: it registers a listener and turns
 * printing off for its lifetime.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

namespace Platform {
namespace {

struct LogState {
    bool printing = true;
    int nextId = 1;
    std::vector<std::pair<int, Debug::Listener>> listeners;
};

LogState& State() {
    // Built on first use, so logging also works during static initialisation elsewhere.
    static LogState state;
    return state;
}

}  // namespace

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Log:
            return "Log";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}
void Debug::LogException(std::string_view message) {
    Write(LogType::Exception, message);
}

void Debug::Write(LogType type, std::string_view message) {
    LogState& state = State();
    // The copy also supplies the terminating null that %s needs, which a string_view does not
    // promise.
    LogEntry entry{type, std::string(message)};
    if (state.printing) {
        if (type == LogType::Log) {
            std::fprintf(stderr, "%s\n", entry.message.c_str());
        } else {
            // A warning "low" prints as "[Warning] low"; plain logs carry no tag.
            std::fprintf(stderr, "[%s] %s\n", ToString(type), entry.message.c_str());
        }
    }
    // Copy so a listener may add or remove listeners while being called.
    auto listeners = state.listeners;
    // Runs even with printing off. A listener removed during this pass still gets this entry; one
    // added gets the next.
    for (auto& [id, listener] : listeners)
        listener(entry);
}

void Debug::SetPrinting(bool enabled) {
    State().printing = enabled;
}
bool Debug::IsPrinting() {
    return State().printing;
}

int Debug::AddListener(Listener listener) {
    LogState& state = State();
    // Ids count up from 1 and are not reused on removal, so an old id cannot remove a newer
    // listener.
    int id = state.nextId++;
    state.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Debug::RemoveListener(int id) {
    auto& listeners = State().listeners;
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

// The old print setting is saved before the body changes it. The listener holds this, so the
// destructor must unregister it.
ScopedLogCapture::ScopedLogCapture() : _wasPrinting(Debug::IsPrinting()) {
    Debug::SetPrinting(false);
    _listenerId = Debug::AddListener([this](const LogEntry& entry) { _entries.push_back(entry); });
}

ScopedLogCapture::~ScopedLogCapture() {
    Debug::RemoveListener(_listenerId);
    Debug::SetPrinting(_wasPrinting);
}

bool ScopedLogCapture::Contains(LogType type, std::string_view text) const {
    for (const LogEntry& entry : _entries) {
        // Matching is case-sensitive, and an empty text matches any entry of the type.
        if (entry.type == type && entry.message.find(text) != std::string::npos)
            return true;
    }
    return false;
}

int ScopedLogCapture::Count(LogType type) const {
    int count = 0;
    for (const LogEntry& entry : _entries)
        count += entry.type == type ? 1 : 0;
    return count;
}

}  // namespace Platform
