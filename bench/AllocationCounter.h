#pragma once
// Counts heap allocations made through global operator new in a bench binary.

#include <cstdint>

namespace Bench {

std::uint64_t AllocationCount();

}  // namespace Bench
