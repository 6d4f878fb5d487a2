#pragma once
// GateSO: the data of one kind of gate, shared by every gate of that kind:
//     {"type": "GateSO", "fields": {"effectingStatType": 0, "maxChange": 10}}
// effectingStatType is the StatType the gate changes (by number: 0 MovementSpeed,
// 1 AttackSpeed, 3 AttackRange, 4 WeaponLevel, 5 CarLevel; never 2, AttackDamage, which
// the car has no stat for); maxChange is the limit shooting can bring the gate's amount
// to (for a gate whose step per hit is negative, the floor it goes down to).

#include "platform/core/FieldVisitor.h"
#include "platform/resources/DataAsset.h"
#include "platform/resources/DataAssetRegistry.h"
#include "runner/model/StatType.h"

namespace Brisa::Runner {

class GateSO : public Platform::DataAsset {
public:
    StatType effectingStatType = StatType::MovementSpeed;
    float maxChange = 25.0f;

    void Reflect(Platform::FieldVisitor& visitor) override {
        Platform::Field(visitor, "effectingStatType", effectingStatType);
        Platform::Field(visitor, "maxChange", maxChange);
    }
};

inline const Platform::DataAssetType<GateSO> kGateSODataAssetType{"GateSO"};

}  // namespace Brisa::Runner
