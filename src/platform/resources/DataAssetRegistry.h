#pragma once
// The data asset types that files may name in their "type" member. Each registers itself
// under its type name, with one line right after its class in its header (see
// ComponentRegistry.h):
//
//     inline const Platform::DataAssetType<GateSO> kGateSODataAssetType{"GateSO"};

#include "platform/resources/DataAsset.h"
#include "platform/resources/TypeRegistry.h"

namespace Platform {

class DataAssetRegistry : public TypeRegistry<DataAsset> {
public:
    static DataAssetRegistry& Instance();

private:
    DataAssetRegistry() : TypeRegistry("Data asset") {}
};

template <typename T>
struct DataAssetType {
    explicit DataAssetType(const char* typeName) {
        DataAssetRegistry::Instance().Register<T>(typeName);
    }
};

}  // namespace Platform
