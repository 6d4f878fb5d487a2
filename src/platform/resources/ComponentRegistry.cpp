/*
 * Builds the registry on first use, so registrations that run before main find it ready in
 * whatever order they come.
 */
#include "platform/resources/ComponentRegistry.h"

namespace Platform {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

}  // namespace Platform
