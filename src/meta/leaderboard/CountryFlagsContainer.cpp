/*
 * Finds flag sprites by country code and draws random codes from the same dictionary, whose keys
 * must be lower case to be found.
 */
#include "meta/leaderboard/CountryFlagsContainer.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/math/Random.h"

namespace Brisa::Game {

std::string CountryFlagsContainer::GetRandomCountryCode() const {
    std::vector<std::string> codes = KeysToArray(_flags.Keys());
    // Checked before drawing, since an empty list has no valid index.
    if (codes.empty())
        return "";
    return codes[static_cast<std::size_t>(
        Platform::Rand::Range(0, static_cast<int>(codes.size())))];
}

std::string CountryFlagsContainer::GetFlag(const std::string& countryCode) const {
    std::string code = countryCode;
    if (code.empty()) {
        Platform::Debug::LogError("Country Code is NULL or EMPTY!!!");
        code = "NaN";
    }
    // The unsigned char parameter matters: tolower is undefined for most negative values. "DE"
    // becomes "de", and the substitute "NaN" is looked up as "nan".
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string* flag = _flags.Find(code);
    return flag ? *flag : _defaultFlag;
}

void CountryFlagsContainer::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_defaultFlag", _defaultFlag);
    Platform::Field(visitor, "_flags", _flags);
}

}  // namespace Brisa::Game
