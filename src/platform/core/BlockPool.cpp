#include "platform/core/BlockPool.h"

#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace Platform::BlockPool {
namespace {

// Under AddressSanitizer a block that is not handed out is poisoned, so a use of a block
// after its release is still reported although the memory stays in the pool.
#if defined(__SANITIZE_ADDRESS__)
void Poison(void* at, std::size_t bytes) {
    ASAN_POISON_MEMORY_REGION(at, bytes);
}
void Unpoison(void* at, std::size_t bytes) {
    ASAN_UNPOISON_MEMORY_REGION(at, bytes);
}
#else
void Poison(void*, std::size_t) {}
void Unpoison(void*, std::size_t) {}
#endif

constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::size_t kCacheLine = 64;
constexpr std::array<std::size_t, 7> kBlockSizes = {16, 32, 64, 128, 256, 512, 1024};

struct FreeBlock {
    FreeBlock* next;
};

class SizeClass {
public:
    explicit SizeClass(std::size_t blockSize) : _blockSize(blockSize) {}

    void* Take() {
        if (FreeBlock* block = _free) {
            Unpoison(block, _blockSize);
            _free = block->next;
            return block;
        }
        if (_next == _end)
            NewChunk();
        void* block = _next;
        _next += _blockSize;
        Unpoison(block, _blockSize);
        return block;
    }

    void Give(void* block) {
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = _free;
        _free = freed;
        Poison(freed, _blockSize);
    }

private:
    void NewChunk() {
        // Chunks start a cache line; blocks of 64 bytes and more are multiples of it and so
        // start one too.
        auto* chunk =
            static_cast<std::byte*>(::operator new(kChunkBytes, std::align_val_t(kCacheLine)));
        Poison(chunk, kChunkBytes);
        _chunks.push_back(chunk);
        _next = chunk;
        _end = chunk + kChunkBytes / _blockSize * _blockSize;
    }

    std::size_t _blockSize;
    FreeBlock* _free = nullptr;
    std::byte* _next = nullptr;
    std::byte* _end = nullptr;
    std::vector<std::byte*> _chunks;  // kept so that the chunks stay reachable
};

struct Pool {
    Pool() {
        for (std::size_t size : kBlockSizes)
            classes.emplace_back(size);
    }
    std::vector<SizeClass> classes;  // one per entry of kBlockSizes
    std::size_t inUse = 0;
};

// Never destroyed: a routine or a handle held by a static object may release its block
// after every function-local static is gone.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

// The index of the smallest class that fits, or kBlockSizes.size() when none does.
std::size_t ClassFor(std::size_t size) {
    std::size_t index = 0;
    while (index < kBlockSizes.size() && kBlockSizes[index] < size)
        ++index;
    return index;
}

}  // namespace

void* Allocate(std::size_t size) {
    const std::size_t index = ClassFor(size);
    Pool& pool = ThePool();
    ++pool.inUse;
    if (index == kBlockSizes.size())
        return ::operator new(size);
    return pool.classes[index].Take();
}

void Release(void* frame, std::size_t size) noexcept {
    if (!frame)
        return;
    const std::size_t index = ClassFor(size);
    Pool& pool = ThePool();
    --pool.inUse;
    if (index == kBlockSizes.size()) {
        ::operator delete(frame);
        return;
    }
    pool.classes[index].Give(frame);
}

std::size_t BlocksInUse() {
    return ThePool().inUse;
}

}  // namespace Platform::BlockPool
