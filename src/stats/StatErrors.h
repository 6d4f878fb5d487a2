#pragma once
// The failures of the stat store. Each kind of failure has its own exception type so that
// callers can tell them apart; the facade logs the failure first and then rethrows it
// unchanged (see PlayerStats.h).
//
//   StatNotFoundException    a key that is not registered, or a facade used before
//                            Initialize
//   InvalidStatCastException a value type the stat does not hold (Get<float> on an int stat,
//                            a Set of the wrong type, an unknown stat kind at load or save)
//   CustomStatException      GetMin/GetMax asked for a type without bounds
//                            ("Given Type: string is NOT numerical")

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

namespace MorStats {

class StatNotFoundException : public std::runtime_error {
public:
    explicit StatNotFoundException(std::string_view statKey);
    const std::string& Key() const { return _key; }

private:
    std::string _key;
};

class InvalidStatCastException : public std::runtime_error {
public:
    // The plain form carries the generic text "Specified cast is not valid.".
    InvalidStatCastException();
    explicit InvalidStatCastException(const std::string& message);
};

class CustomStatException : public std::runtime_error {
public:
    explicit CustomStatException(std::type_index requestedType);
};

}  // namespace MorStats
