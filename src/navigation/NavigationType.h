#pragma once
// The order in which a registered popup or overlay joins its manager's wait list: Queue
// entries line up at the back, Stack entries go to the front. Stored in one byte, as the
// editor data holds it.

#include <cstdint>
#include <string_view>

namespace TillerNavigation {

enum class NavigationType : std::uint8_t { Queue = 0, Stack = 1 };

constexpr std::string_view ToString(NavigationType type) {
    return type == NavigationType::Stack ? "Stack" : "Queue";
}

}  // namespace TillerNavigation
