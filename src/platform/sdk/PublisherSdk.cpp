/*
 * Turns SDK start-up and level notifications into events that all pass through Record, which
 * stamps the frame, keeps the event in memory and hands it to the log writer. Initialize only
 * notes its frame and records its event; a later EndOfFrame sets the ready flag, records that too,
 * and then calls the waiting listeners, so the ready event precedes whatever they report.
 * Listeners wait in one list keyed by id, and taking an entry out of that list is what limits it
 * to one call.
 */
#include "platform/sdk/PublisherSdk.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/FileAppend.h"

namespace Platform {
namespace {

PublisherEvent LifecycleEvent(PublisherEventKind kind) {
    PublisherEvent event;
    event.kind = kind;
    return event;
}

}  // namespace

const char* ToString(PublisherLevelType) {
    return "regular";
}

const char* ToString(PublisherEventKind kind) {
    switch (kind) {
        case PublisherEventKind::Initialized:
            return "sdk_initialized";
        case PublisherEventKind::Ready:
            return "sdk_ready";
        case PublisherEventKind::LevelStarted:
            return "level_started";
        case PublisherEventKind::LevelCompleted:
            return "level_completed";
    }
    // Reached only for a value outside the enumerators. With no default label, compilers can warn
    // when a new kind is missing above.
    return "unknown";
}

std::string PublisherEvent::ToJsonLine() const {
    // ordered_json keeps the fields in the order written, which reads best in the log.
    nlohmann::ordered_json line;
    line["event"] = ToString(kind);
    if (IsLevelEvent()) {
        line["levelType"] = ToString(levelType);
        line["level"] = levelNumber;
        line["custom"] = custom;
    }
    line["frame"] = frame;
    // Compact, escaped, and never throwing on text that is not UTF-8.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

PublisherSdk::PublisherSdk(std::filesystem::path dataDirectory) {
    SetDataDirectory(dataDirectory);
}

PublisherSdk& PublisherSdk::Instance() {
    if (PublisherSdk* sdk = TryCurrent())
        return *sdk;
    return Engine::Instance().AddSystem<PublisherSdk>();
}

PublisherSdk* PublisherSdk::TryCurrent() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<PublisherSdk>() : nullptr;
}

void PublisherSdk::SetDataDirectory(const std::filesystem::path& dataDirectory) {
    _logFile =
        dataDirectory.empty() ? std::filesystem::path() : dataDirectory / kAnalyticsLogFileName;
}

PublisherSdk::ListenerId PublisherSdk::AddOnReadyListener(Listener listener) {
    if (!listener)
        return 0;
    // Counting up from 0 makes the first id 1. Ids are not reused, so an old id cannot remove a
    // listener added later.
    ListenerId id = ++_lastId;
    _waiting.push_back({id, std::move(listener)});
    return id;
}

bool PublisherSdk::RemoveOnReadyListener(ListenerId id) {
    return std::erase_if(_waiting, [id](const Waiting& waiting) { return waiting.id == id; }) > 0;
}

void PublisherSdk::Initialize() {
    if (_initialized)
        return;
    _initialized = true;
    _initializedAtFrame = Time::FrameCount();
    Record(LifecycleEvent(PublisherEventKind::Initialized));
}

void PublisherSdk::NotifyLevelStarted(PublisherLevelType type, int levelNumber,
                                      const std::function<void()>& callback,
                                      std::string_view custom) {
    NotifyLevel(PublisherEventKind::LevelStarted, type, levelNumber, callback, custom);
}

void PublisherSdk::NotifyLevelCompleted(PublisherLevelType type, int levelNumber,
                                        const std::function<void()>& callback,
                                        std::string_view custom) {
    NotifyLevel(PublisherEventKind::LevelCompleted, type, levelNumber, callback, custom);
}

void PublisherSdk::NotifyLevel(PublisherEventKind kind, PublisherLevelType type, int levelNumber,
                               const std::function<void()>& callback, std::string_view custom) {
    PublisherEvent event;
    event.kind = kind;
    event.levelType = type;
    event.levelNumber = levelNumber;
    event.custom = std::string(custom);
    // Recorded before the callback runs, so a level event reported from inside the callback comes
    // after this one in memory and in the log.
    Record(std::move(event));
    if (callback)
        callback();
}

std::vector<PublisherEvent> PublisherSdk::LevelEvents() const {
    std::vector<PublisherEvent> levelEvents;
    for (const PublisherEvent& event : _events) {
        if (event.IsLevelEvent())
            levelEvents.push_back(event);
    }
    return levelEvents;
}

void PublisherSdk::Record(PublisherEvent event) {
    event.frame = Time::FrameCount();
    _events.push_back(std::move(event));
    // The parameter has been moved from, so the log line is built from the stored event.
    WriteToLog(_events.back());
}

void PublisherSdk::WriteToLog(const PublisherEvent& event) {
    if (_logFile.empty())
        return;
    std::string error;
    // The append is tried first for each event, even after a reported failure; the flag silences
    // only further warnings. If the file becomes writable again, logging resumes, without the
    // events that failed meanwhile.
    if (AppendLine(_logFile, event.ToJsonLine(), error) || _writeFailureReported)
        return;
    _writeFailureReported = true;
    Debug::LogWarning("Publisher SDK: the analytics log cannot be written (" + error +
                      "); events are kept in memory only");
}

void PublisherSdk::EndOfFrame() {
    int frame = Time::FrameCount();
    // With Initialize called in frame 0, the end of frame 0 fails the strict test (0 > 0) and the
    // end of frame 1 passes it.
    if (_initialized && !_ready && frame > _initializedAtFrame) {
        _ready = true;
        Record(LifecycleEvent(PublisherEventKind::Ready));
    }
    // Tested separately from the block above, so it runs in the frame that sets the flag and also
    // in later frames, for listeners added since.
    if (_ready && !_waiting.empty())
        CallWaitingListeners();
}

void PublisherSdk::CallWaitingListeners() {
    // Listeners may add or remove listeners: call the ones waiting now (those added
    // meanwhile wait for the next frame), skipping any an earlier one removed.
    std::vector<Waiting> due = _waiting;
    for (const Waiting& waiting : due) {
        // Removal comes before the call: a false result means an earlier listener already took
        // this one out. The function called is the copy in the local list, so it stays alive
        // although its entry is gone.
        if (!RemoveOnReadyListener(waiting.id))
            continue;
        waiting.listener();
    }
}

}  // namespace Platform
