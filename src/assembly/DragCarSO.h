#pragma once
// The shared data of one drag-race car type, a data asset such as
//
//     {"type": "DragCarSO", "fields": {"_acceleration": 2,
//      "_topSpeedsByGear": {"m_keys": [1, 2], "m_values": [60, 90]}}}
//
// _acceleration is the internal speed gained per second at multipliers 1; the table maps
// gear numbers (1 … N without gaps) to top display speeds ("mph", ten times the internal
// speed).

#include <utility>

#include "framework/utils/SerializableDictionary.h"
#include "platform/resources/DataAsset.h"
#include "platform/resources/DataAssetRegistry.h"

namespace Brisa::Game {

class TopSpeedsByGear : public TillerUtils::SerializableDictionary<int, float> {};

class DragCarSO : public Platform::DataAsset {
public:
    float GetAcceleration() const { return _acceleration; }
    const TopSpeedsByGear& GetTopSpeedsByGear() const { return _topSpeedsByGear; }

    // For content made in code (tools and tests); files set the fields through Reflect.
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    void SetTopSpeedsByGear(TopSpeedsByGear topSpeedsByGear) {
        _topSpeedsByGear = std::move(topSpeedsByGear);
    }

    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    float _acceleration = 0;
    TopSpeedsByGear _topSpeedsByGear;
};

inline const Platform::DataAssetType<DragCarSO> kDragCarSODataAssetType{"DragCarSO"};

}  // namespace Brisa::Game
