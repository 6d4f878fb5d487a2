#pragma once
// Where a hand text sits around the tutorial hand.

#include <cstdint>

namespace Brisa::Tutorial {

enum class TextPosition : std::int32_t {
    Top = 0,
    Down = 1,
    Right = 2,
    Left = 3,
};

}  // namespace Brisa::Tutorial
