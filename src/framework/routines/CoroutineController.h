#pragma once
// The keyed routine runner: routines started under string keys on one hidden worker
// object (CoroutineWorker), so that code without a scene component of its own can run
// waits, timed callbacks and periodic jobs, and callers can stop, query, pause and resume
// them by key.
//
//     CoroutineController::StartCoroutine(SavePlayerStatsCoroutine(15));   // key derived
//     CoroutineController::DoAfterGivenTime(2, [] { ... }, "Hint", false, true);
//     CoroutineController::StopCoroutine("Hint");
//
// Keys
//   - An empty key means "no key". StartCoroutine then derives the key from the routine:
//     its Routine::Name(), the qualified name of the function that defines it, for
//     example "MorStats::PlayerStats::SavePlayerStatsCoroutine" (a routine renamed with
//     Named() uses that name). Every call of one routine function yields the same key, so
//     two unkeyed starts of it collide. Free functions keep their namespace-qualified name;
//     lambdas share "<enclosing function>::<lambda>", so give them a key or a Named().
//     A null (invalid) routine yields "".
//   - StopCoroutine(routine) and IsCoroutineRunning(routine) derive the key the same way;
//     a temporary routine made just for the look-up is never run.
//
// Life of a keyed routine
//   StartCoroutine registers it and raises CoroutineStarted; a running key is refused
//   (Warning "Coroutine ALREADY exists! Key: …" and nothing else happens) unless
//   overrideIfExists, which stops the running one first. Its first step runs on the frame
//   after the start. A natural end removes the entry and raises CoroutineFinished(false);
//   StopCoroutine removes the entry and raises CoroutineFinished(true) at once, while the
//   routine's own callback(true) and Finished follow when its wrapper next resumes (a stop
//   during a 10 s wait calls back when the wait ends). Paused routines still count as
//   running. The completion callback runs before the entry goes, so a callback cannot
//   restart its own key; a CoroutineFinished observer (raised after removal) can.
//
// Failures are soft: a refused start, a stop of an unknown key and the end of a routine
// that is no longer registered (after Reset) log a Warning through the framework logger
// ("CoroutineController", threshold Warning: its Info and Debug lines never show).
//
// Three guards beyond the plain registry:
//   - The end of a routine removes its entry only when the entry still is that
//     routine: after Reset, or after its key was taken over, the new routine under the
//     key stays registered.
//   - A keyed routine stopped through TilCoroutine::Stop() leaves the registry when its
//     wrapper notices (CoroutineFinished(true) then), so its key is not blocked forever.
//   - A routine whose worker goes away (the engine shuts down, or the worker object is
//     destroyed) leaves the registry quietly, without callback or notification, so the
//     key is free for the next engine.
//
// Main thread only; nothing is locked.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/log/TilLog.h"
#include "framework/utils/Event.h"
#include "platform/routines/Routine.h"

namespace TillerCoroutine {

class CoroutineController;

// One routine run by the keyed runner. Create it with std::make_shared: Start() hands a
// share of it to the wrapper routine, which keeps it alive until the wrapper ends.
//
// The wrapper waits one frame, then advances the wrapped routine one step at a time,
// waiting on each instruction it yields (frames, scaled or real seconds, a predicate, the
// end of the frame, a fixed step, or a nested routine). While paused it waits frame by
// frame without advancing; a pause or stop is noticed when the wrapper next resumes, so a
// pending wait is always served first. At the end, natural or stopped, it calls
// Callback(stopped) and then raises Finished(*this, stopped), once.
class TilCoroutine : public std::enable_shared_from_this<TilCoroutine> {
public:
    using FinishedCallback = std::function<void(bool stopped)>;

    TilCoroutine(std::string key, Platform::Routine routine, FinishedCallback callback = {});
    explicit TilCoroutine(Platform::Routine routine, FinishedCallback callback = {});
    TilCoroutine(const TilCoroutine&) = delete;
    TilCoroutine& operator=(const TilCoroutine&) = delete;
    ~TilCoroutine();

    TillerUtils::Event<TilCoroutine&, bool> Finished;
    FinishedCallback Callback;

    const std::string& Key() const { return _key; }
    bool Running() const { return _running; }
    bool Paused() const { return _paused; }
    bool Stopped() const { return _stopped; }

    // Starts the wrapper on the worker; later calls, and a call after Stop(), do nothing.
    // The object must be owned by a std::shared_ptr (asserted).
    void Start();
    void Stop();
    void Pause() { _paused = true; }
    void Resume() { _paused = false; }

private:
    friend class CoroutineController;
    struct AbandonGuard;

    static Platform::Routine Wrapper(std::shared_ptr<TilCoroutine> self);
    void Abandon();

    std::string _key;
    Platform::Routine _iEnumerator;
    bool _running = false;
    bool _paused = false;
    bool _stopped = false;
    bool _started = false;
    bool _abandoned = false;  // the wrapper was destroyed before it ended
    TillerUtils::EventToken _registryToken = 0;
};

class CoroutineController {
public:
    using Action = std::function<void()>;
    using Predicate = std::function<bool()>;
    using FinishedCallback = TilCoroutine::FinishedCallback;
    using Registry = std::unordered_map<std::string, std::shared_ptr<TilCoroutine>>;

    CoroutineController() = delete;

    static inline TillerUtils::Event<TilCoroutine&> CoroutineStarted;
    static inline TillerUtils::Event<TilCoroutine&, bool> CoroutineFinished;
    static inline TillerLog::TilLog Log{"CoroutineController", TillerLog::DebugLevels::Warning};

    // The running keyed routines.
    static const Registry& Coroutines() { return _coroutines; }

    // Keyed start under the key derived from the routine.
    static void StartCoroutine(Platform::Routine iEnumerator, bool overrideIfExists = false,
                               FinishedCallback onFinished = {});
    // Keyed start; an empty key is derived from the routine.
    static void StartCoroutine(Platform::Routine iEnumerator, const std::string& key,
                               bool overrideIfExists = false, FinishedCallback onFinished = {});
    // Keeps a string literal key from choosing the bool overload.
    static void StartCoroutine(Platform::Routine iEnumerator, const char* key,
                               bool overrideIfExists = false, FinishedCallback onFinished = {}) {
        StartCoroutine(std::move(iEnumerator), std::string(key ? key : ""), overrideIfExists,
                       std::move(onFinished));
    }

    static void StopCoroutine(const std::string& key);
    // Does nothing for a null routine.
    static void StopCoroutine(const Platform::Routine& iEnumerator);
    static bool IsCoroutineRunning(const std::string& key);
    static bool IsCoroutineRunning(const Platform::Routine& iEnumerator);

    // Runs the action once the predicate holds (checked once per frame; a null predicate
    // holds at once). With a key it is registered without the exists check (an entry under
    // the key is replaced; the routine it named runs on untracked); without one it runs
    // untracked on the worker, starting at once rather than on the next frame.
    static void DoAfterCondition(Predicate predicate, Action actionToInvoke,
                                 const std::string& key = {});
    // Runs the action after one fixed time step of scaled (or, ignoring the time scale,
    // real) time. Keys as for DoAfterCondition.
    static void DoAfterPhysicsStep(Action actionToInvoke, const std::string& key = {},
                                   bool ignoreTimeScale = false);
    // Runs the action after `time` seconds of scaled (or real) time. With a key it is a
    // keyed start with the exists check; without one it runs untracked on the worker.
    static void DoAfterGivenTime(float time, Action actionToInvoke, const std::string& key = {},
                                 bool overrideIfExists = false, bool ignoreTimeScale = false);

    // Forgets every registered routine and every observer of both lists; running routines
    // are not stopped (their end then logs "Coroutine does NOT exist! Key: …"). Tests call
    // it between cases.
    static void Reset();

private:
    friend class TilCoroutine;

    static std::string GenerateKey(const Platform::Routine& iEnumerator);
    static void StartCoroutine(std::string key, Platform::Routine iEnumerator,
                               FinishedCallback onFinished);
    static void OnCoroutineFinished(TilCoroutine& tilCoroutine, bool isStopped);
    static void OnCoroutineAbandoned(TilCoroutine& tilCoroutine);
    static void StartUntracked(Platform::Routine routine);

    static Platform::Routine WaitUntil(Predicate predicate, Action actionToInvoke);
    static Platform::Routine Wait(float time, Action actionToInvoke);
    static Platform::Routine WaitInRealtime(float time, Action actionToInvoke);

    static inline Registry _coroutines;
};

}  // namespace TillerCoroutine
