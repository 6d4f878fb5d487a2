#pragma once
// Where the coroutine frames of routines live: blocks of a few fixed sizes (64 to 1024
// bytes) carved one after another out of 64 KiB chunks, each size with its own list of
// free blocks, reused last freed first. Routines started one after another get frames
// that lie one after another, so resuming many of them walks memory in order; a warm
// game makes and ends routines without going to the heap. Frames larger than the biggest
// block come from operator new.
//
// RoutinePromise's operator new and delete come here; nothing else should. Chunks are
// never given back (a game's routine count has a working size and stays near it); they
// live until the process ends, so a frame may be released at any time, static
// destruction included. Main thread only.

#include <cstddef>

namespace Platform::RoutineFramePool {

void* Allocate(std::size_t size);
void Release(void* frame, std::size_t size) noexcept;

// Blocks handed out and not yet released, over all sizes (for tests and benches).
std::size_t BlocksInUse();

}  // namespace Platform::RoutineFramePool
