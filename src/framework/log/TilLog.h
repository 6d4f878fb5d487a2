#pragma once
// The framework's leveled logger. Each component that logs owns a TilLog with its name and
// a threshold; every line carries the name in brackets and an optional bracketed prefix
// (usually the calling operation): "[PlayerStats] [SaveTimerCoroutine]: text".
//
// Output goes to the engine log and is off unless the global switch IsDebugModeOn is
// turned on, so a shipped game prints nothing through it.
//
// Thresholds: Debug passes when the threshold is at most Debug (5), Info at most 10,
// Warning at most 20, Exception at most 30, Error at most 40; Special only on a logger
// whose threshold is exactly Special. Debug lines are emitted as engine warnings with a
// "[DEBUG] " mark, Info as plain lines, Warning as warnings, Exception as exceptions,
// Error and Special as errors.
//
// Two copies exist, TillerLog and BrisaLog, each with its own switch and level
// enumeration (same names and values); one template serves both.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace Brisa::Framework {

template <typename Levels, typename Tag>
class LeveledLog {
public:
    static inline bool IsDebugModeOn = false;

    Levels DebugLevel;

    LeveledLog(std::string componentName, Levels debugLevel)
        : DebugLevel(debugLevel), _componentName(std::move(componentName)) {}

    // "[Name] ", or "" for an empty name.
    std::string ComponentName() const {
        return _componentName.empty() ? std::string() : "[" + _componentName + "] ";
    }
    void SetComponentName(std::string name) { _componentName = std::move(name); }

    void Debug(std::string_view log, std::string_view prefix = {}) const {
        if (Threshold() < 6)
            ShowLog(log, Levels::Debug, prefix);
    }
    void Info(std::string_view log, std::string_view prefix = {}) const {
        if (Threshold() <= 10)
            ShowLog(log, Levels::Info, prefix);
    }
    void Warning(std::string_view log, std::string_view prefix = {}) const {
        if (Threshold() <= 20)
            ShowLog(log, Levels::Warning, prefix);
    }
    void Exception(std::string_view log, std::string_view prefix = {}) const {
        if (Threshold() <= 30)
            ShowLog(log, Levels::Exception, prefix);
    }
    void Error(std::string_view log, std::string_view prefix = {}) const {
        if (Threshold() <= 40)
            ShowLog(log, Levels::Error, prefix);
    }
    void Special(std::string_view log, std::string_view prefix = {}) const {
        if (Threshold() == 50)
            ShowLog(log, Levels::Special, prefix);
    }

private:
    int Threshold() const { return static_cast<int>(DebugLevel); }

    void ShowLog(std::string_view log, Levels level, std::string_view prefix) const {
        std::string message = ComponentName();
        if (!prefix.empty())
            message += "[" + std::string(prefix) + "]";
        message += ": ";
        message += log;
        if (!IsDebugModeOn)
            return;
        switch (level) {
            case Levels::Debug:
                Platform::Debug::LogWarning("[DEBUG] " + message);
                break;
            case Levels::Info:
                Platform::Debug::Log(message);
                break;
            case Levels::Warning:
                Platform::Debug::LogWarning(message);
                break;
            case Levels::Exception:
                Platform::Debug::LogException(message);
                break;
            case Levels::Error:
            case Levels::Special:
                Platform::Debug::LogError(message);
                break;
            default:
                break;
        }
    }

    std::string _componentName;
};

}  // namespace Brisa::Framework

namespace TillerLog {

enum class DebugLevels : std::int32_t {
    None = 0,
    Debug = 5,
    Info = 10,
    Warning = 20,
    Exception = 30,
    Error = 40,
    Special = 50,
};

struct TillerTag;
using TilLog = Brisa::Framework::LeveledLog<DebugLevels, TillerTag>;

}  // namespace TillerLog

namespace BrisaLog {

enum class DebugLevels : std::int32_t {
    None = 0,
    Debug = 5,
    Info = 10,
    Warning = 20,
    Exception = 30,
    Error = 40,
    Special = 50,
};

struct BrisaTag;
using TilLog = Brisa::Framework::LeveledLog<DebugLevels, BrisaTag>;

}  // namespace BrisaLog
