/*
 * Looks up a piece's health by grade, turning out-of-range grades and an empty list into usable
 * values.
 */
#include "assembly/pieces/CarPieceSO.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"

namespace Brisa::Game {

float CarPieceSO::GetMaxHealth(int grade) const {
    if (_maxHealthByBadgeGrade.empty()) {
        Platform::Debug::LogError("CarPieceSO: " + (path().empty() ? "a piece asset" : path()) +
                                  " has no _maxHealthByBadgeGrade; its pieces get health 1");
        return 1.0f;
    }
    // The empty list has to be handled before this, as `last` would be -1 and std::clamp needs low
    // <= high. With three entries, grade 5 reads index 2.
    const int last = static_cast<int>(_maxHealthByBadgeGrade.size()) - 1;
    return _maxHealthByBadgeGrade[static_cast<std::size_t>(std::clamp(grade, 0, last))];
}

void CarPieceSO::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_maxHealthByBadgeGrade", _maxHealthByBadgeGrade);
}

}  // namespace Brisa::Game
