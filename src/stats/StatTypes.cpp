/*
 * Turns C++ type identities into readable names, and dates into text. A full name comes from
 * demangling the type's runtime name; the short name is cut from the full one, and
 * IsStructuredType in turn searches the short name.
 */
#include "stats/StatTypes.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "framework/utils/IObservableModel.h"

namespace MorStats {
namespace {

std::string Demangled(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it has to be released with free, not delete.
    // If demangling fails, the raw name is returned.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

// Everything after the last "::" that lies outside template brackets.
std::string WithoutNamespaces(const std::string& name) {
    // `depth` counts open template brackets, so a "::" inside an argument does not move `start`.
    // For "TillerUtils::ObservableList<Foo::Bar>" `start` ends at 13, which leaves
    // "ObservableList<Foo::Bar>".
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        else if (name[i] == '>')
            --depth;
        else if (depth == 0 && name[i] == ':' && name[i + 1] == ':')
            start = i + 2;
    }
    return name.substr(start);
}

}  // namespace

DateTime DateTime::FromCalendar(const Platform::TextFormat::DateTime& calendar) {
    return {Platform::TextFormat::ToTicks(calendar)};
}

std::optional<std::string> DateTime::ToInvariantText() const {
    if (!IsValid())
        return std::nullopt;
    return Platform::TextFormat::InvariantGeneral(Platform::TextFormat::FromTicks(Ticks));
}

std::string TypeFullName(StatType type) {
    // std::string demangles to its full template spelling; say it as people write it.
    if (type == typeid(std::string))
        return "std::string";
    return Demangled(type.name());
}

std::string TypeShortName(StatType type) {
    return WithoutNamespaces(TypeFullName(type));
}

bool IsStructuredType(StatType type) {
    if (type == typeid(TillerUtils::IObservableModel))
        return true;
    // The name is searched rather than compared because it carries the element types, as in
    // "ObservableList<int>".
    std::string name = TypeShortName(type);
    return name.find("ObservableList") != std::string::npos ||
           name.find("ObservableDict") != std::string::npos;
}

}  // namespace MorStats
