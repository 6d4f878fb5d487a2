#pragma once
// The shared data of one kind of scrap car piece, a data asset such as
//
//     {"type": "CarPieceSO", "fields": {"_maxHealthByBadgeGrade": [40, 90, 160]}}
//
// GetMaxHealth(grade) is the entry at `grade` (0-based), or the last entry for a grade
// beyond the list, so a piece whose stages outnumber the list keeps the toughest health.
// A negative grade takes the first entry. An empty list is a content error: an error line
// naming the asset, and a health of 1 so that the piece still works.

#include <vector>

#include "platform/resources/DataAsset.h"
#include "platform/resources/DataAssetRegistry.h"

namespace Brisa::Game {

class CarPieceSO : public Platform::DataAsset {
public:
    float GetMaxHealth(int grade) const;

    const std::vector<float>& MaxHealthByBadgeGrade() const { return _maxHealthByBadgeGrade; }
    // For content made in code (tools and tests); files set the list through Reflect.
    void SetMaxHealthByBadgeGrade(std::vector<float> healths) {
        _maxHealthByBadgeGrade = std::move(healths);
    }

    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    std::vector<float> _maxHealthByBadgeGrade;
};

inline const Platform::DataAssetType<CarPieceSO> kCarPieceSODataAssetType{"CarPieceSO"};

}  // namespace Brisa::Game
