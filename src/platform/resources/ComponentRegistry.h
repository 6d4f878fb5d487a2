#pragma once
// The component types that data files may name. Every component that appears in a scene
// file or a template is registered once at start-up under its type name:
//
//     ComponentRegistry::Instance().Register<BoxCollider>("BoxCollider");

#include "platform/core/Component.h"
#include "platform/resources/TypeRegistry.h"

namespace Platform {

class ComponentRegistry : public TypeRegistry<Component> {
public:
    static ComponentRegistry& Instance();

private:
    ComponentRegistry() : TypeRegistry("Component") {}
};

}  // namespace Platform
