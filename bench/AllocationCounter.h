#pragma once
// Counts heap allocations at the C allocator: every malloc, calloc, realloc and aligned
// allocation the process makes, whoever asks for it (operator new, the C and C++
// libraries, fopen's buffers), not only what goes through operator new.
//
// Linking AllocationCounter.cpp into a binary is all it takes. In a plain build it puts
// counting wrappers in front of glibc's allocator; in an AddressSanitizer build, where
// the sanitizer owns the allocator, it counts through the sanitizer's allocation hook.
// The count is process-wide and never reset: read it before and after the code measured.

#include <cstdint>

namespace Bench {

std::uint64_t AllocationCount();

}  // namespace Bench
