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
// frames of any nested routine it yielded). Yielding another Routine runs it as a
// nested routine: it starts at once and the parent continues when it has finished.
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
    // and ends it.
    bool MoveNext();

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
    bool ReportException();
    Handle _handle;
};

class RoutinePromise {
public:
    explicit RoutinePromise(std::source_location where = std::source_location::current());

    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() { _kind = WaitKind::None; }
    void unhandled_exception() { _exception = std::current_exception(); }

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

    WaitKind _kind = WaitKind::None;
    float _seconds = 0;
    std::function<bool()> _predicate;
    bool _negatePredicate = false;
    Routine _nested;
    std::exception_ptr _exception;
    // The name is derived from the signature only when first asked for, so creating a
    // routine allocates nothing beyond its frame.
    const char* _signature;
    mutable std::unique_ptr<std::string> _name;
};

inline bool Routine::IsDone() const {
    return !_handle || _handle.done();
}

inline bool Routine::MoveNext() {
    if (IsDone())
        return false;
    RoutinePromise& promise = _handle.promise();
    promise._kind = WaitKind::None;
    _handle.resume();
    if (promise._exception) [[unlikely]]
        return ReportException();
    return !_handle.done();
}

inline WaitKind Routine::CurrentKind() const {
    return IsDone() ? WaitKind::None : _handle.promise()._kind;
}

// "R Foo::Bar(int)" → "Foo::Bar"; exposed for tests.
std::string RoutineNameFromSignature(std::string_view signature);

}  // namespace Platform
