#pragma once
// Upgrade levels per model. A level turns into a model number as level / per-model + 1
// (integer division): weapon upgrade levels 0-3 mount weapon model 1, 4-7 model 2, …

#include <cstdint>

namespace Brisa::Runner {

struct Constants {
    static constexpr std::int32_t WeaponLevelPerModel = 4;
    static constexpr std::int32_t CarLevelPerModel = 5;
};

}  // namespace Brisa::Runner
