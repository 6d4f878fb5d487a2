#pragma once
// Readable C++ type names for log lines and object names.

#include <string>
#include <typeinfo>

namespace TillerUtils {

// The demangled, namespace-qualified name: "Brisa::Game::GameController".
std::string FullTypeName(const std::type_info& type);
// The name without its namespaces or enclosing classes: "GameController".
std::string ShortTypeName(const std::type_info& type);

}  // namespace TillerUtils
