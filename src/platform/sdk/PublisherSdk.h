#pragma once
// The publisher SDK stand-in: the ads-and-analytics SDK a published phone game reports its
// level starts and completions to. Here it keeps what it is told in memory and in a local
// analytics log, so that tests can check it and a person can read what the game reported.
//
//     PublisherSdk& sdk = PublisherSdk::Instance();
//     sdk.AddOnReadyListener([this] { OnPublisherSdkReady(); });
//     sdk.Initialize();
//     sdk.NotifyLevelStarted(PublisherLevelType::Regular, level);
//
// Readiness. Initialize() starts the SDK; the first call counts, later ones are ignored.
// The ready notification is never raised inside Initialize: it arrives at the end of the
// frame after the one in which Initialize was called (EndOfFrame of frame F + 1 for a call
// made while Time::FrameCount() reads F; a call during scene loading, before the first
// frame, is answered at the end of frame 1). By then every component that existed when
// Initialize ran has had its Start, so all of them can hear what the ready listener
// starts (the first level). Each listener is called exactly once: those added before the
// SDK is ready at that moment, in the order added; one added later at the next end of frame
// (a level controller made after a scene reload still hears it).
// A removed listener is not called. Listeners run on the main thread, in the engine's
// end-of-frame phase.
//
// Level notifications are accepted at any time, before Initialize too. Each one is
// recorded with the frame count, appended to the analytics log, and then its callback (if
// any) is called before the notify call returns. Initialize and the ready notification
// are recorded as events of their own.
//
// The analytics log is the file kAnalyticsLogFileName in the data directory the app sets
// at start-up (SetDataDirectory); without one, events are kept in memory only. One JSON
// object per line, in the order of the events:
//     {"event":"sdk_initialized","frame":0}
//     {"event":"sdk_ready","frame":1}
//     {"event":"level_started","levelType":"regular","level":3,"custom":"","frame":1}
//     {"event":"level_completed","levelType":"regular","level":3,"custom":"","frame":900}
// Text fields are JSON-escaped (bytes that are not UTF-8 become U+FFFD), so nothing a
// caller passes can break a line or the file's format. A write that fails logs one
// warning for the SDK's lifetime; events are still recorded and the game goes on.
//
// One SDK per engine: Current() adds it to the current engine when the app did not.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"

namespace Platform {

constexpr const char* kAnalyticsLogFileName = "analytics.jsonl";

enum class PublisherLevelType { Regular };
// "regular"
const char* ToString(PublisherLevelType type);

enum class PublisherEventKind { Initialized, Ready, LevelStarted, LevelCompleted };
// "sdk_initialized", "sdk_ready", "level_started", "level_completed"
const char* ToString(PublisherEventKind kind);

struct PublisherEvent {
    PublisherEventKind kind = PublisherEventKind::Initialized;
    // The level fields are meaningful for the two level events only.
    PublisherLevelType levelType = PublisherLevelType::Regular;
    int levelNumber = 0;
    std::string custom;
    int frame = 0;

    bool IsLevelEvent() const {
        return kind == PublisherEventKind::LevelStarted ||
               kind == PublisherEventKind::LevelCompleted;
    }
    // The event's line in the analytics log (without the newline).
    std::string ToJsonLine() const;
};

class PublisherSdk : public EngineSystem {
public:
    using Listener = std::function<void()>;
    // 0 is never handed out.
    using ListenerId = std::uint64_t;

    // Memory only, until SetDataDirectory.
    PublisherSdk() = default;
    explicit PublisherSdk(std::filesystem::path dataDirectory);

    // The current engine's SDK, added to the engine when it has none.
    static PublisherSdk& Instance();
    static PublisherSdk* TryCurrent();

    // The log goes to dataDirectory / kAnalyticsLogFileName from the next event on; an
    // empty path keeps events in memory only.
    void SetDataDirectory(const std::filesystem::path& dataDirectory);
    // Empty when there is no log file.
    const std::filesystem::path& LogFile() const { return _logFile; }

    // An empty listener is not added (id 0).
    ListenerId AddOnReadyListener(Listener listener);
    // False when the id is not waiting (unknown, already called or removed).
    bool RemoveOnReadyListener(ListenerId id);
    void Initialize();
    bool IsInitialized() const { return _initialized; }
    bool IsReady() const { return _ready; }

    void NotifyLevelStarted(PublisherLevelType type, int levelNumber,
                            const std::function<void()>& callback = {},
                            std::string_view custom = {});
    void NotifyLevelCompleted(PublisherLevelType type, int levelNumber,
                              const std::function<void()>& callback = {},
                              std::string_view custom = {});

    // Every event so far, in order.
    const std::vector<PublisherEvent>& Events() const { return _events; }
    // The level events only, in order.
    std::vector<PublisherEvent> LevelEvents() const;

    void EndOfFrame() override;

private:
    struct Waiting {
        ListenerId id;
        Listener listener;
    };

    void Record(PublisherEvent event);
    void NotifyLevel(PublisherEventKind kind, PublisherLevelType type, int levelNumber,
                     const std::function<void()>& callback, std::string_view custom);
    void WriteToLog(const PublisherEvent& event);
    void CallWaitingListeners();

    std::filesystem::path _logFile;
    std::vector<PublisherEvent> _events;
    std::vector<Waiting> _waiting;
    ListenerId _lastId = 0;
    int _initializedAtFrame = 0;
    bool _initialized = false;
    bool _ready = false;
    bool _writeFailureReported = false;
};

}  // namespace Platform
