#pragma once
// The engine's debug log: every line has a severity and a message. Lines are printed
// to stderr for people (unless switched off) and handed to every installed listener,
// which is how tests capture what was logged.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LogType { Log, Warning, Error, Exception };

struct LogEntry {
    LogType type;
    std::string message;
};

class Debug {
public:
    using Listener = std::function<void(const LogEntry&)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // Printing to stderr is on by default; tests and the headless soak switch it off.
    static void SetPrinting(bool enabled);
    static bool IsPrinting();

    // Returns an id for RemoveListener. Listeners run in the order they were added.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

const char* ToString(LogType type);

// Captures every log line while it lives (and silences printing meanwhile).
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    // True when some captured line of the given type contains the text.
    bool Contains(LogType type, std::string_view text) const;
    int Count(LogType type) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
    int _listenerId;
    bool _wasPrinting;
};

}  // namespace Platform
