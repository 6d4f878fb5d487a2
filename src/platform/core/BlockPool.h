#pragma once
// Small heap blocks for what the engine makes and ends all the time: coroutine frames of
// routines (RoutinePromise's operator new and delete) and the life tokens of weak handles
// (Ref). Blocks of a few fixed sizes (16 to 1024 bytes) are carved one after another out
// of 64 KiB chunks, each size with its own list of free blocks, reused last freed first.
// Routines started one after another get frames that lie one after another, so resuming
// many of them walks memory in order; a warm game makes and ends routines and handles
// without going to the heap. Larger requests go to operator new.
//
// Every block of 64 bytes or more starts a cache line, so a frame of one line is never
// split over two. Chunks are never given back (a game's working set has a size and stays
// near it); they live until the process ends, so a block may be released at any time,
// static destruction included. Under AddressSanitizer a block that is not handed out is
// poisoned. Main thread only.

#include <cstddef>

namespace Platform::BlockPool {

// `size` must be given again, unchanged, to Release.
void* Allocate(std::size_t size);
void Release(void* block, std::size_t size) noexcept;

// Blocks handed out and not yet released, over all sizes (for tests and benches).
std::size_t BlocksInUse();

}  // namespace Platform::BlockPool
