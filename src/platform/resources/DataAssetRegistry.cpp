/*
 * Builds the single registry on first use, so static registrations find it ready.
 */
#include "platform/resources/DataAssetRegistry.h"

namespace Platform {

DataAssetRegistry& DataAssetRegistry::Instance() {
    static DataAssetRegistry registry;
    return registry;
}

}  // namespace Platform
