#pragma once
// Routines: multi-frame procedures written as C++20 coroutines that `co_yield` wait
// instructions, in the manner of a step function: every resumption runs to the next
// yield (one step) or to the end.
//
//     Routine Blink(Renderer& renderer) {
//         for (int i = 0; i < 3; ++i) {
//             renderer.SetVisible(false);
//             co_yield WaitForSeconds{0.2f};
//             renderer.SetVisible(true);
//             co_yield NextFrame{};
//         }
//     }
//
// A Routine value owns its coroutine frame; destroying it destroys the frame (and the
// frames of any nested routine it yielded). Frames come from BlockPool. Yielding another
// Routine runs it as a nested routine: it starts at once and the parent continues when it has
// finished.
//
// Every routine carries a fixed name: by default the qualified name of the function
// that defines it ("PlayerStats::SavePlayerStatsCoroutine"), taken from the compiler's
// source location of the coroutine, so two calls of one routine function share a name.
// `Named()` replaces it. Lambdas all share their enclosing function's name plus
// "::<lambda()>"; give them a name where that matters.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/BlockPool.h"

namespace Platform {

// The wait instructions a routine may yield.
struct NextFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};

namespace Detail {

// The predicate of a WaitUntil/WaitWhile. g++ 12 destroys the by-value captures of a
// lambda written inside a co_yield expression twice (and other brace-initialised members
// of temporaries there), so an owning capture such as a shared_ptr would be released
// twice. A lambda given here as a temporary must therefore be trivially destructible
// (capturing references, `this` or plain values); name an owning lambda first:
//     auto ready = [flag] { return *flag; };
//     co_yield WaitUntil{ready};
// A std::function returned by a call is safe either way.
class YieldedPredicate {
public:
    template <typename F>
    requires(!std::is_base_of_v<YieldedPredicate, std::remove_cvref_t<F>>)
        YieldedPredicate(F&& predicate)
        : _predicate(std::forward<F>(predicate)) {
        using Callable = std::remove_cvref_t<F>;
        static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<Callable> ||
                          std::is_same_v<Callable, std::function<bool()>>,
                      "Name a lambda that owns its captures before yielding it (see above).");
    }

    // Moves the predicate out; an empty predicate counts as always true.
    std::function<bool()> Take() {
        std::function<bool()> taken = std::move(_predicate);
        if (!taken)
            taken = [] { return true; };
        return taken;
    }

private:
    std::function<bool()> _predicate;
};

}  // namespace Detail

// Waits until the predicate holds (checked once per frame after Update).
struct WaitUntil : Detail::YieldedPredicate {
    using YieldedPredicate::YieldedPredicate;
};
// Waits while the predicate holds.
struct WaitWhile : Detail::YieldedPredicate {
    using YieldedPredicate::YieldedPredicate;
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

enum class WaitKind : std::uint8_t {
    None,  // not started, or finished
    NextFrame,
    Seconds,
    RealSeconds,
    Until,
    EndOfFrame,
    FixedUpdate,
    Nested,
};

class RoutinePromise;

class Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = std::coroutine_handle<RoutinePromise>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(_handle); }
    bool IsDone() const;
    // Runs one step. Returns false when the routine has finished (it then yields nothing
    // more). An exception thrown by the routine is logged as an error naming the routine
    // and ends it. The Routine value may be moved while the step runs (it may sit in a
    // list that the step makes grow); the step does not touch it after resuming.
    bool MoveNext();
    // The same step, answering with the instruction it yielded (WaitKind::None when the
    // routine finished): what a scheduler needs, in one go.
    WaitKind Resume();

    // The instruction yielded by the last step.
    WaitKind CurrentKind() const;
    float CurrentSeconds() const;
    bool CurrentPredicateHolds() const;
    // A copy of the predicate waited on (negated for WaitWhile), valid while the routine
    // waits on it.
    std::function<bool()> CurrentPredicate() const;
    // Takes the nested routine yielded by the last step (valid only for WaitKind::Nested).
    Routine TakeNested();

    std::string_view Name() const;
    Routine&& Named(std::string name) &&;
    Routine& Named(std::string name) &;

private:
    static bool ReportException(Handle handle);
    static std::string_view NameOf(Handle handle);
    Handle _handle;
};

class RoutinePromise {
public:
    explicit RoutinePromise(std::source_location where = std::source_location::current());

    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
        BlockPool::Release(frame, size);
    }

    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() { _kind = WaitKind::None; }
    void unhandled_exception() { RareParts().exception = std::current_exception(); }

    std::suspend_always yield_value(NextFrame) { return Set(WaitKind::NextFrame); }
    std::suspend_always yield_value(WaitForSeconds wait);
    std::suspend_always yield_value(WaitForSecondsRealtime wait);
    std::suspend_always yield_value(WaitUntil&& wait);
    std::suspend_always yield_value(WaitWhile&& wait);
    std::suspend_always yield_value(WaitUntil& wait) { return yield_value(WaitUntil(wait)); }
    std::suspend_always yield_value(WaitWhile& wait) { return yield_value(WaitWhile(wait)); }
    std::suspend_always yield_value(WaitForEndOfFrame) { return Set(WaitKind::EndOfFrame); }
    std::suspend_always yield_value(WaitForFixedUpdate) { return Set(WaitKind::FixedUpdate); }
    std::suspend_always yield_value(Routine&& nested);
    std::suspend_always yield_value(Routine& nested) { return yield_value(std::move(nested)); }

private:
    friend class Routine;
    std::suspend_always Set(WaitKind kind) {
        _kind = kind;
        return {};
    }

    // What only some routines need, kept out of the frame so that a routine that waits
    // frame after frame has a frame of one cache line (see BlockPool). Made on
    // first need, from the frame pool.
    struct Rare {
        Routine nested;  // yielded, until the caller takes it
        std::function<bool()> predicate;
        std::exception_ptr exception;
        // Derived from the signature when first asked for, unless Named() gave one.
        std::unique_ptr<std::string> name;
    };
    struct RareDeleter {
        void operator()(Rare* rare) const noexcept;
    };
    Rare& RareParts() const;

    // Read at every resumption, so first.
    WaitKind _kind = WaitKind::None;
    bool _negatePredicate = false;
    float _seconds = 0;
    const char* _signature;
    mutable std::unique_ptr<Rare, RareDeleter> _rare;
};

inline bool Routine::IsDone() const {
    return !_handle || _handle.done();
}

inline WaitKind Routine::Resume() {
    const Handle handle = _handle;
    if (!handle || handle.done())
        return WaitKind::None;
    RoutinePromise& promise = handle.promise();
    promise._kind = WaitKind::None;
    handle.resume();
    // Every yield names its instruction; the end of the routine, or an exception that
    // ended it, leaves None.
    const WaitKind kind = promise._kind;
    if (kind != WaitKind::None) [[likely]]
        return kind;
    if (promise._rare && promise._rare->exception)
        ReportException(handle);
    return WaitKind::None;
}

inline bool Routine::MoveNext() {
    return Resume() != WaitKind::None;
}

inline WaitKind Routine::CurrentKind() const {
    return IsDone() ? WaitKind::None : _handle.promise()._kind;
}

// "R Foo::Bar(int)" → "Foo::Bar"; exposed for tests.
std::string RoutineNameFromSignature(std::string_view signature);

}  // namespace Platform
