/*
 * Holds what a routine's promise records at each yield and what its owner may ask about it
 * afterwards. A yield_value overload stores the data of the wait and sets its kind; Resume returns
 * that kind, and the caller then reads the accessor that belongs to it. Seconds sit in the promise
 * itself, while predicate, nested routine, exception and name share one block made on first need.
 * All of it lives in the coroutine frame or is owned by it, so it goes when the Routine that owns
 * the frame does.
 */
#include "platform/routines/Routine.h"

#include <new>
#include <utility>

#include "platform/core/Log.h"

namespace Platform {

// For "R Foo::Bar(int)" the '(' is at 10, which leaves "R Foo::Bar"; the last space is at 1, so
// the name starts at 2 and is "Foo::Bar". Without a parenthesis the whole signature counts as the
// head, and without a space nothing is cut from the front.
std::string RoutineNameFromSignature(std::string_view signature) {
    // Cut the parameter list: the first '(' outside template brackets.
    int angleDepth = 0;
    std::size_t end = signature.size();
    for (std::size_t i = 0; i < signature.size(); ++i) {
        char c = signature[i];
        if (c == '<')
            ++angleDepth;
        if (c == '>')
            --angleDepth;
        if (c == '(' && angleDepth == 0) {
            end = i;
            break;
        }
    }
    std::string_view head = signature.substr(0, end);
    // The return type (and "static ") end at the last space outside template brackets.
    angleDepth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < head.size(); ++i) {
        char c = head[i];
        if (c == '<')
            ++angleDepth;
        if (c == '>')
            --angleDepth;
        // Each later space overwrites the earlier one, so "static R Foo::Bar" loses both words.
        // Spaces inside brackets, as in "map<int, int>", do not count.
        if (c == ' ' && angleDepth == 0)
            start = i + 1;
    }
    std::string name(head.substr(start));
    // A lambda keeps its enclosing function and a fixed marker.
    if (end < signature.size()) {
        // The marker follows the enclosing function's parameter list, which the head no longer
        // has, so it is looked for in the rest.
        std::string_view rest = signature.substr(end);
        std::size_t lambda = rest.find("::<lambda");
        if (lambda != std::string_view::npos)
            name += "::<lambda>";
    }
    return name;
}

// Only the pointer is kept, as the text of a source_location has static storage; the name is
// worked out when somebody asks for it.
RoutinePromise::RoutinePromise(std::source_location where) : _signature(where.function_name()) {}

// The block was made by placement new in BlockPool memory, so it is destroyed by hand and handed
// back with the size it was allocated with.
void RoutinePromise::RareDeleter::operator()(Rare* rare) const noexcept {
    rare->~Rare();
    BlockPool::Release(rare, sizeof(Rare));
}

RoutinePromise::Rare& RoutinePromise::RareParts() const {
    if (!_rare)
        _rare.reset(new (BlockPool::Allocate(sizeof(Rare))) Rare());
    return *_rare;
}

std::suspend_always RoutinePromise::yield_value(WaitForSeconds wait) {
    _seconds = wait.seconds;
    return Set(WaitKind::Seconds);
}

std::suspend_always RoutinePromise::yield_value(WaitForSecondsRealtime wait) {
    _seconds = wait.seconds;
    return Set(WaitKind::RealSeconds);
}

std::suspend_always RoutinePromise::yield_value(WaitUntil&& wait) {
    // Take never returns an empty function, so the predicate can be called without a check while
    // this wait lasts.
    RareParts().predicate = wait.Take();
    _negatePredicate = false;
    return Set(WaitKind::Until);
}

std::suspend_always RoutinePromise::yield_value(WaitWhile&& wait) {
    RareParts().predicate = wait.Take();
    // WaitWhile shares the kind Until and differs only in this flag, which both overloads must set
    // because the promise is reused from yield to yield.
    _negatePredicate = true;
    return Set(WaitKind::Until);
}

std::suspend_always RoutinePromise::yield_value(Routine&& nested) {
    // An empty routine has nothing to run, so the parent just waits a frame, and WaitKind::Nested
    // always comes with a valid routine to take.
    if (!nested.IsValid())
        return Set(WaitKind::NextFrame);
    RareParts().nested = std::move(nested);
    return Set(WaitKind::Nested);
}

Routine::Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this test a self-assignment would destroy the very frame it is meant to keep.
    if (this != &other) {
        if (_handle)
            _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    // The handle is cleared before the frame is destroyed, so destructors of the routine's locals
    // that look at this Routine find it empty.
    if (_handle)
        std::exchange(_handle, {}).destroy();
}

bool Routine::ReportException(Handle handle) {
    RoutinePromise& promise = handle.promise();
    // Taken out of the promise, so the exception object is released once it has been logged and
    // not held until the frame goes.
    std::exception_ptr error = std::exchange(promise.RareParts().exception, nullptr);
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Debug::LogException(std::string(NameOf(handle)) + ": " + exception.what());
    } catch (...) {
        Debug::LogException(std::string(NameOf(handle)) + ": unknown exception");
    }
    return false;
}

// The value stays from the last timed wait, so it means something only while the kind is Seconds
// or RealSeconds.
float Routine::CurrentSeconds() const {
    return _handle ? _handle.promise()._seconds : 0.0f;
}

bool Routine::CurrentPredicateHolds() const {
    const RoutinePromise& promise = _handle.promise();
    // True means the wait is over. For WaitWhile the flag is true, so a predicate that returns
    // true gives true != true, and the routine goes on waiting.
    return promise.RareParts().predicate() != promise._negatePredicate;
}

std::function<bool()> Routine::CurrentPredicate() const {
    const RoutinePromise& promise = _handle.promise();
    const std::function<bool()>& predicate = promise.RareParts().predicate;
    if (!promise._negatePredicate)
        return predicate;
    // The capture copies the function itself, not the reference to the promise's member.
    return [predicate] { return !predicate(); };
}

Routine Routine::TakeNested() {
    RoutinePromise& promise = _handle.promise();
    // Moving leaves the stored routine empty, so a second call gives an empty Routine; the test
    // avoids making the block just to find nothing in it.
    return promise._rare ? std::move(promise._rare->nested) : Routine();
}

std::string_view Routine::Name() const {
    return NameOf(_handle);
}

std::string_view Routine::NameOf(Handle handle) {
    if (!handle)
        return {};
    RoutinePromise& promise = handle.promise();
    // The view returned points into this string, so it lasts until Named replaces the string or
    // the frame is destroyed.
    std::unique_ptr<std::string>& name = promise.RareParts().name;
    if (!name && promise._signature)
        name = std::make_unique<std::string>(RoutineNameFromSignature(promise._signature));
    return name ? std::string_view(*name) : std::string_view();
}

Routine&& Routine::Named(std::string name) && {
    // Inside the function *this is an lvalue, so this picks the other overload and does not call
    // itself.
    Named(std::move(name));
    return std::move(*this);
}

Routine& Routine::Named(std::string name) & {
    if (_handle) {
        _handle.promise().RareParts().name = std::make_unique<std::string>(std::move(name));
        _handle.promise()._signature = nullptr;
    }
    return *this;
}

}  // namespace Platform
