#pragma once
// The names of an enumeration's values, for data files that write them by name. An
// enumeration lists them in a function found beside it by argument-dependent lookup:
//
//     enum class PrimitiveMesh { Box, Sphere };
//     inline constexpr EnumName kPrimitiveMeshNames[] = {{"Box", PrimitiveMesh::Box},
//                                                         {"Sphere", PrimitiveMesh::Sphere}};
//     constexpr EnumNames EnumFieldNames(PrimitiveMesh) { return kPrimitiveMeshNames; }
//
// Field() then visits it through FieldVisitor::VisitEnum. The names are the enumerators'
// own, so that a file reads like the code.

#include <span>
#include <string_view>
#include <type_traits>

namespace Platform {

// One named value of an enumeration.
struct EnumName {
    template <typename E>
    requires std::is_enum_v<E>
    constexpr EnumName(std::string_view name, E value)
        : name(name), value(static_cast<int>(value)) {}

    std::string_view name;
    int value;
};
using EnumNames = std::span<const EnumName>;

// The name of `value` in `names`; empty when it has none.
constexpr std::string_view NameOfEnumValue(EnumNames names, int value) {
    for (const EnumName& entry : names) {
        if (entry.value == value)
            return entry.name;
    }
    return {};
}

}  // namespace Platform
