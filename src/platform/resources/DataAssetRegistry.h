#pragma once
// The data asset types that files may name in their "type" member. Each is registered
// once at start-up under its type name:
//
//     DataAssetRegistry::Instance().Register<GateData>("GateData");

#include "platform/resources/DataAsset.h"
#include "platform/resources/TypeRegistry.h"

namespace Platform {

class DataAssetRegistry : public TypeRegistry<DataAsset> {
public:
    static DataAssetRegistry& Instance();

private:
    DataAssetRegistry() : TypeRegistry("Data asset") {}
};

}  // namespace Platform
