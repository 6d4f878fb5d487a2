#include "AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

namespace {
std::atomic<std::uint64_t> g_allocations{0};

void CountOne() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

namespace Bench {
std::uint64_t AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}
}  // namespace Bench

#if defined(__SANITIZE_ADDRESS__)

// The sanitizer calls this for every block it hands out, operator new included.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    CountOne();
}

#else

// glibc's own entry points; the definitions below take the public names, so every caller
// in the process (shared libraries too) comes through here first. free stays glibc's.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) {
    CountOne();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    CountOne();
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size) {
    CountOne();
    return __libc_realloc(pointer, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    CountOne();
    return __libc_memalign(alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    CountOne();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    CountOne();
    void* pointer = __libc_memalign(alignment, size);
    if (!pointer)
        return ENOMEM;
    *out = pointer;
    return 0;
}
}  // extern "C"

#endif
