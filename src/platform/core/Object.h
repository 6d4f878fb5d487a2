#pragma once
// Base of everything that lives in a scene (game objects and components), and the weak
// handle every non-owner uses to refer to one.
//
// Ownership: a Scene owns its GameObjects, a GameObject owns its Components. Everybody
// else holds a Ref<T>. A Ref reads null once its object has been removed from the scene
// (destroys are deferred to the end of the frame, so a Ref stays valid until then).
// The engine is single-threaded, so the shared token is counted without atomics.

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/BlockPool.h"

namespace Platform {

class Object;

namespace Detail {
// From the block pool: a handle made to an object that had none costs no heap allocation
// once the game is warm.
struct LifeToken {
    Object* object;
    std::uint32_t references;

    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        BlockPool::Release(block, size);
    }
};
}  // namespace Detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique per object for the run; never reused.
    std::uint64_t GetInstanceID() const { return _instanceId; }

    // The token a Ref shares; created on first use.
    Detail::LifeToken* AcquireToken();

private:
    Detail::LifeToken* _token = nullptr;
    std::uint64_t _instanceId;
};

// A weak handle to an Object (or a subclass). Converts from T* and T&; Get() is null once
// the object is gone. Comparing two Refs compares the objects they were made from.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _token(object ? object->AcquireToken() : nullptr) { Retain(); }
    Ref(T& object) : Ref(&object) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}
    Ref(const Ref& other) : _token(other._token) { Retain(); }
    Ref(Ref&& other) noexcept : _token(std::exchange(other._token, nullptr)) {}
    ~Ref() { Release(); }

    Ref& operator=(const Ref& other) {
        if (this != &other) {
            Release();
            _token = other._token;
            Retain();
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            Release();
            _token = std::exchange(other._token, nullptr);
        }
        return *this;
    }

    T* Get() const { return _token ? static_cast<T*>(_token->object) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() {
        Release();
        _token = nullptr;
    }

    // True when both were made from the same object (even if it is gone now).
    bool SameTarget(const Ref& other) const { return _token == other._token; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    template <typename U>
    friend class Ref;

    void Retain() {
        if (_token)
            ++_token->references;
    }
    void Release() {
        if (_token && --_token->references == 0)
            delete _token;
    }

    Detail::LifeToken* _token = nullptr;
};

}  // namespace Platform
