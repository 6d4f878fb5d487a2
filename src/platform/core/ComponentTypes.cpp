#include "platform/core/ComponentTypes.h"

#include <algorithm>
#include <unordered_map>

namespace Platform {
namespace ComponentTypes {
namespace {

struct Registry {
    // By the address of the type_info; `known` keeps one entry per class, so that a class
    // whose type_info exists twice (a shared library) still gets one id.
    std::unordered_map<const std::type_info*, ComponentTypeId> byAddress;
    std::vector<const std::type_info*> known;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

ComponentTypeId IdOf(const std::type_info& type) {
    Registry& registry = TheRegistry();
    if (auto found = registry.byAddress.find(&type); found != registry.byAddress.end())
        return found->second;
    ComponentTypeId id = static_cast<ComponentTypeId>(registry.known.size());
    for (std::size_t i = 0; i < registry.known.size(); ++i) {
        if (*registry.known[i] == type) {
            id = static_cast<ComponentTypeId>(i);
            break;
        }
    }
    if (id == registry.known.size())
        registry.known.push_back(&type);
    registry.byAddress.emplace(&type, id);
    return id;
}

std::size_t Count() {
    return TheRegistry().known.size();
}

void CastRow::Record(ComponentTypeId id, std::int32_t offset) {
    // Rows are sized for the classes to come too: a game has a few hundred, and a row
    // that never grows again costs no allocation when a new pair is learnt in play.
    constexpr std::size_t kRowStep = 512;
    if (id >= _offsets.size()) {
        const std::size_t needed = std::max<std::size_t>(id + 1, Count());
        _offsets.resize((needed + kRowStep - 1) / kRowStep * kRowStep, kUnknown);
    }
    _offsets[id] = offset;
}

}  // namespace ComponentTypes

ComponentTypeId Component::ConcreteTypeId() const {
    if (_concreteType == kNoComponentType)
        _concreteType = ComponentTypes::IdOf(typeid(*this));
    return _concreteType;
}

}  // namespace Platform
