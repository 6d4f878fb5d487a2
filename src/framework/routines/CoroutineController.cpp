/*
 * Runs keyed routines by wrapping each in a TilCoroutine, whose Wrapper coroutine steps it on the
 * shared worker. A start resolves the key, settles a clash with an existing entry, subscribes
 * OnCoroutineFinished, starts the wrapper and only then registers the routine. The wrapper later
 * reports back: through Finished when it ends, or through AbandonGuard when its frame is destroyed
 * early. Both paths compare the registry entry with the reporting routine before erasing, since
 * the key may have a new owner by then.
 */
#include "framework/routines/CoroutineController.h"

#include <cassert>
#include <utility>

#include "framework/routines/CoroutineWorker.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace TillerCoroutine {

// Tells the routine when its wrapper's frame is destroyed before the wrapper ended.
struct TilCoroutine::AbandonGuard {
    // A raw pointer is enough: a coroutine frame destroys its locals before its parameters, so the
    // wrapper's self still owns the routine while this guard's destructor runs.
    TilCoroutine* routine;
    bool ended = false;
    ~AbandonGuard() {
        if (!ended)
            routine->Abandon();
    }
};

// ---- TilCoroutine -----------------------------------------------------------------------

TilCoroutine::TilCoroutine(std::string key, Platform::Routine routine, FinishedCallback callback)
    : Callback(std::move(callback)), _key(std::move(key)), _iEnumerator(std::move(routine)) {}

TilCoroutine::TilCoroutine(Platform::Routine routine, FinishedCallback callback)
    : TilCoroutine(std::string(), std::move(routine), std::move(callback)) {}

TilCoroutine::~TilCoroutine() = default;

void TilCoroutine::Start() {
    if (_started || _stopped)
        return;
    // lock() yields null for an object that no shared_ptr owns, where shared_from_this() would
    // throw. With NDEBUG the assert is gone, and the check after it logs and returns instead.
    std::shared_ptr<TilCoroutine> self = weak_from_this().lock();
    assert(self && "Create a TilCoroutine with std::make_shared before starting it.");
    if (!self) {
        Platform::Debug::LogError("TilCoroutine '" + _key + "' is not owned by a shared_ptr");
        return;
    }
    // Both flags are set before the hand-over: a worker that cannot run the wrapper destroys it
    // inside the call, and Abandon() then clears _running. Setting it afterwards would undo that.
    _started = true;
    _running = true;
    CoroutineWorker::Instance().StartCoroutine(Wrapper(std::move(self)));
}

void TilCoroutine::Stop() {
    _stopped = true;
    _running = false;
}

void TilCoroutine::Abandon() {
    _abandoned = true;
    _running = false;
    CoroutineController::OnCoroutineAbandoned(*this);
}

// The wrapped routine's instruction is served by the wrapper itself: it yields the same
// kind of wait, so the scheduler resumes the wrapper exactly when it would have resumed
// the wrapped routine. A nested routine is handed over and runs inside the wrapper's task.
Platform::Routine TilCoroutine::Wrapper(std::shared_ptr<TilCoroutine> self) {
    AbandonGuard guard{self.get()};
    // This wait also lets CoroutineController::StartCoroutine register the entry before the
    // routine can end. Without it, a routine that finished in its first step would report to
    // OnCoroutineFinished while unregistered, and its entry would be added afterwards and stay.
    co_yield Platform::NextFrame{};
    Platform::Routine& inner = self->_iEnumerator;
    while (self->_running) {
        // Pausing holds back the next step, not the wait in progress: paused 1 s into a 5 s wait
        // and resumed at 3 s, the routine still advances at 5 s.
        if (self->_paused) {
            co_yield Platform::NextFrame{};
            continue;
        }
        if (!inner.MoveNext()) {
            self->_running = false;
            break;
        }
        switch (inner.CurrentKind()) {
            case Platform::WaitKind::Seconds:
                co_yield Platform::WaitForSeconds{inner.CurrentSeconds()};
                break;
            case Platform::WaitKind::RealSeconds:
                co_yield Platform::WaitForSecondsRealtime{inner.CurrentSeconds()};
                break;
            case Platform::WaitKind::Until:
                co_yield Platform::WaitUntil{inner.CurrentPredicate()};
                break;
            case Platform::WaitKind::EndOfFrame:
                co_yield Platform::WaitForEndOfFrame{};
                break;
            case Platform::WaitKind::FixedUpdate:
                co_yield Platform::WaitForFixedUpdate{};
                break;
            case Platform::WaitKind::Nested:
                co_yield inner.TakeNested();
                break;
            default:
                co_yield Platform::NextFrame{};
                break;
        }
    }
    guard.ended = true;
    // _stopped is read afresh for each call. A callback that stops its own key at a natural end is
    // given false, yet Finished then carries true, and OnCoroutineFinished returns quietly because
    // StopCoroutine has already erased the entry and raised CoroutineFinished.
    if (self->Callback)
        self->Callback(self->_stopped);
    self->Finished.Invoke(*self, self->_stopped);
}

// ---- CoroutineController ----------------------------------------------------------------

void CoroutineController::StartCoroutine(Platform::Routine iEnumerator, bool overrideIfExists,
                                         FinishedCallback onFinished) {
    StartCoroutine(std::move(iEnumerator), std::string(), overrideIfExists, std::move(onFinished));
}

void CoroutineController::StartCoroutine(Platform::Routine iEnumerator, const std::string& key,
                                         bool overrideIfExists, FinishedCallback onFinished) {
    std::string actualKey = key.empty() ? GenerateKey(iEnumerator) : key;
    if (_coroutines.contains(actualKey)) {
        if (!overrideIfExists) {
            Log.Warning("Coroutine ALREADY exists! Key: " + actualKey +
                        "\nHint: You can override it or if you want multiple instances then "
                        "give this coroutine a key!");
            return;
        }
        Log.Info("Coroutine already exists! It will be OVERRIDEN! Key: " + actualKey);
        StopCoroutine(actualKey);
    }
    StartCoroutine(std::move(actualKey), std::move(iEnumerator), std::move(onFinished));
}

void CoroutineController::StartCoroutine(std::string key, Platform::Routine iEnumerator,
                                         FinishedCallback onFinished) {
    Log.Debug("Coroutine will be started. Key: " + key);
    auto routine =
        std::make_shared<TilCoroutine>(key, std::move(iEnumerator), std::move(onFinished));
    routine->_registryToken = routine->Finished.Add(&CoroutineController::OnCoroutineFinished);
    routine->Start();
    if (routine->_abandoned)
        return;  // the worker could not run it (an error is logged)
    // A routine already under the key loses only the registry's share. Its wrapper holds another,
    // so it runs on, and its natural end logs a Warning as unregistered.
    _coroutines.insert_or_assign(std::move(key), routine);
    CoroutineStarted.Invoke(*routine);
}

void CoroutineController::StopCoroutine(const std::string& key) {
    auto found = _coroutines.find(key);
    if (found == _coroutines.end()) {
        Log.Warning("Coroutine does NOT exist! Key: " + key);
        return;
    }
    // This share keeps the routine alive past the erase for the event below, and with it the key,
    // should the caller have passed the routine's own Key().
    std::shared_ptr<TilCoroutine> routine = found->second;
    routine->Stop();
    _coroutines.erase(found);
    CoroutineFinished.Invoke(*routine, true);
    Log.Debug("Coroutine is STOPPED! Key: " + key);
}

// Looks the routine up by name only, so it stops whichever one is registered under that name and
// misses one started under a different key.
void CoroutineController::StopCoroutine(const Platform::Routine& iEnumerator) {
    if (!iEnumerator.IsValid())
        return;
    StopCoroutine(GenerateKey(iEnumerator));
}

// An entry alone is not enough: after TilCoroutine::Stop(), or during the completion callback, it
// is still listed while Running() is already false.
bool CoroutineController::IsCoroutineRunning(const std::string& key) {
    auto found = _coroutines.find(key);
    return found != _coroutines.end() && found->second->Running();
}

bool CoroutineController::IsCoroutineRunning(const Platform::Routine& iEnumerator) {
    return IsCoroutineRunning(GenerateKey(iEnumerator));
}

void CoroutineController::DoAfterCondition(Predicate predicate, Action actionToInvoke,
                                           const std::string& key) {
    Platform::Routine routine = WaitUntil(std::move(predicate), std::move(actionToInvoke));
    // The key-first argument order below picks the private overload, which has no exists check.
    if (key.empty())
        StartUntracked(std::move(routine));
    else
        StartCoroutine(key, std::move(routine), FinishedCallback());
}

void CoroutineController::DoAfterPhysicsStep(Action actionToInvoke, const std::string& key,
                                             bool ignoreTimeScale) {
    float time = Platform::Time::FixedDeltaTime();
    Platform::Routine routine = ignoreTimeScale ? WaitInRealtime(time, std::move(actionToInvoke))
                                                : Wait(time, std::move(actionToInvoke));
    if (key.empty())
        StartUntracked(std::move(routine));
    else
        StartCoroutine(key, std::move(routine), FinishedCallback());
}

void CoroutineController::DoAfterGivenTime(float time, Action actionToInvoke,
                                           const std::string& key, bool overrideIfExists,
                                           bool ignoreTimeScale) {
    Platform::Routine routine = ignoreTimeScale ? WaitInRealtime(time, std::move(actionToInvoke))
                                                : Wait(time, std::move(actionToInvoke));
    // An empty key must not reach StartCoroutine, which would derive the name of Wait or
    // WaitInRealtime: a second unkeyed timer would then collide with the first while that one was
    // still waiting.
    if (key.empty())
        StartUntracked(std::move(routine));
    else
        StartCoroutine(std::move(routine), key, overrideIfExists, FinishedCallback());
}

void CoroutineController::Reset() {
    CoroutineStarted.Clear();
    CoroutineFinished.Clear();
    _coroutines = Registry();
}

std::string CoroutineController::GenerateKey(const Platform::Routine& iEnumerator) {
    return iEnumerator.IsValid() ? std::string(iEnumerator.Name()) : std::string();
}

// Called from the wrapper, whose self keeps tilCoroutine alive after the erase. The pointer
// comparison matters after an override: A waits 10 s under "Hint" and B takes the key at 2 s. When
// A resumes at 10 s with isStopped true, the entry found is B's, so A returns without touching it.
void CoroutineController::OnCoroutineFinished(TilCoroutine& tilCoroutine, bool isStopped) {
    tilCoroutine.Finished.Remove(tilCoroutine._registryToken);
    auto found = _coroutines.find(tilCoroutine.Key());
    bool registered = found != _coroutines.end() && found->second.get() == &tilCoroutine;
    if (isStopped) {
        // Stopped through the controller: the entry is already gone. Stopped directly on
        // the routine: the entry is still there and goes now.
        if (registered) {
            _coroutines.erase(found);
            CoroutineFinished.Invoke(tilCoroutine, true);
        }
        return;
    }
    if (!registered) {
        Log.Warning("Coroutine does NOT exist! Key: " + tilCoroutine.Key());
        return;
    }
    _coroutines.erase(found);
    CoroutineFinished.Invoke(tilCoroutine, false);
}

// Can run inside Start(), before the routine has an entry; the pointer check then spares another
// routine already listed under the key.
void CoroutineController::OnCoroutineAbandoned(TilCoroutine& tilCoroutine) {
    auto found = _coroutines.find(tilCoroutine.Key());
    if (found != _coroutines.end() && found->second.get() == &tilCoroutine)
        _coroutines.erase(found);
}

void CoroutineController::StartUntracked(Platform::Routine routine) {
    CoroutineWorker::Instance().StartCoroutine(std::move(routine));
}

// The predicate and action are taken by value so that the coroutine frame owns them; references
// could dangle once the starting call had returned.
Platform::Routine CoroutineController::WaitUntil(Predicate predicate, Action actionToInvoke) {
    if (predicate)
        co_yield Platform::WaitUntil{std::move(predicate)};
    else
        co_yield Platform::NextFrame{};
    if (actionToInvoke)
        actionToInvoke();
}

Platform::Routine CoroutineController::Wait(float time, Action actionToInvoke) {
    co_yield Platform::WaitForSeconds{time};
    if (actionToInvoke)
        actionToInvoke();
}

Platform::Routine CoroutineController::WaitInRealtime(float time, Action actionToInvoke) {
    co_yield Platform::WaitForSecondsRealtime{time};
    if (actionToInvoke)
        actionToInvoke();
}

}  // namespace TillerCoroutine
