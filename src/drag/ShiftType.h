#pragma once
// The quality of a gear shift, as the gauge judges the moment of the tap.

#include <cstdint>

namespace Brisa::Game {

enum class ShiftType : std::int32_t { Early = 0, Bad = 1, Perfect = 2, Late = 3 };

inline constexpr ShiftType AllShiftTypes[] = {ShiftType::Early, ShiftType::Bad, ShiftType::Perfect,
                                              ShiftType::Late};

inline const char* ShiftTypeName(ShiftType type) {
    switch (type) {
        case ShiftType::Early:
            return "Early";
        case ShiftType::Bad:
            return "Bad";
        case ShiftType::Perfect:
            return "Perfect";
        case ShiftType::Late:
            return "Late";
    }
    return "Unknown";
}

}  // namespace Brisa::Game
