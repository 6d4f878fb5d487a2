#pragma once
// The component types that data files may name. Every component that appears in a scene
// file or a template registers itself under its type name, with one line right after its
// class in its header:
//
//     inline const Platform::ComponentType<BoxCollider> kBoxColliderComponentType{"BoxCollider"};
//
// The registration runs before main. It needs the component's object file in the program,
// which the build guarantees by linking every game library whole (CMakeLists.txt).

#include "platform/core/Component.h"
#include "platform/resources/TypeRegistry.h"

namespace Platform {

class ComponentRegistry : public TypeRegistry<Component> {
public:
    static ComponentRegistry& Instance();

private:
    ComponentRegistry() : TypeRegistry("Component") {}
};

template <typename T>
struct ComponentType {
    explicit ComponentType(const char* typeName) {
        ComponentRegistry::Instance().Register<T>(typeName);
    }
};

}  // namespace Platform
