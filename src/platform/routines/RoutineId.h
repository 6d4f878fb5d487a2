#pragma once

#include <cstdint>

namespace Platform {

// Identifies one running routine in the scheduler; stale ids are ignored safely.
struct RoutineId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a routine

    bool IsValid() const { return generation != 0; }
    friend bool operator==(const RoutineId&, const RoutineId&) = default;
};

}  // namespace Platform
