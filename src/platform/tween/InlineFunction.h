#pragma once
// A callable with inline storage. It never allocates, which is what lets tweens and their
// callbacks be created every frame without touching the heap.
//
// A callable larger than Capacity bytes, or aligned more strictly than std::max_align_t,
// does not compile: capture a pointer, an index or a small struct rather than containers.
// Move-only; a moved-from function is empty. Calling an empty function is a programmer
// error. A function must not replace or reset itself while it is running.

#include <cassert>
#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Platform {

template <typename Signature, std::size_t Capacity = 48>
class InlineFunction;

template <typename R, typename... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}

    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, InlineFunction> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>) InlineFunction(F&& callable) {
        using Stored = std::decay_t<F>;
        static_assert(sizeof(Stored) <= Capacity,
                      "This callable captures too much to be stored inline: capture a pointer "
                      "or a small struct instead of whole objects.");
        static_assert(alignof(Stored) <= alignof(std::max_align_t),
                      "This callable is over-aligned for inline storage.");
        static_assert(std::is_nothrow_move_constructible_v<Stored>,
                      "Inline callables must be nothrow-movable.");
        if constexpr (std::is_pointer_v<Stored>) {
            if (callable == nullptr)
                return;
        }
        ::new (static_cast<void*>(_storage)) Stored(std::forward<F>(callable));
        _invoke = &Invoke<Stored>;
        if constexpr (!std::is_trivially_copyable_v<Stored> ||
                      !std::is_trivially_destructible_v<Stored>) {
            _manage = &Manage<Stored>;
        }
    }

    InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return _invoke != nullptr; }

    R operator()(Args... args) {
        assert(_invoke && "Calling an empty InlineFunction.");
        return _invoke(_storage, std::forward<Args>(args)...);
    }

    void Reset() {
        if (_manage)
            _manage(Operation::Destroy, _storage, nullptr);
        _invoke = nullptr;
        _manage = nullptr;
    }

private:
    enum class Operation { MoveTo, Destroy };

    template <typename Stored>
    static R Invoke(void* storage, Args... args) {
        return std::invoke(*static_cast<Stored*>(storage), std::forward<Args>(args)...);
    }

    // Moving always destroys the source, so one entry serves both operations.
    template <typename Stored>
    static void Manage(Operation operation, void* storage, void* destination) {
        auto* stored = static_cast<Stored*>(storage);
        if (operation == Operation::MoveTo)
            ::new (destination) Stored(std::move(*stored));
        stored->~Stored();
    }

    void TakeFrom(InlineFunction& other) {
        if (!other._invoke)
            return;
        if (other._manage)
            other._manage(Operation::MoveTo, other._storage, _storage);
        else
            std::memcpy(_storage, other._storage, Capacity);
        _invoke = std::exchange(other._invoke, nullptr);
        _manage = std::exchange(other._manage, nullptr);
    }

    R (*_invoke)(void*, Args...) = nullptr;
    void (*_manage)(Operation, void*, void*) = nullptr;
    alignas(std::max_align_t) unsigned char _storage[Capacity];
};

}  // namespace Platform
