#pragma once
// The rivals' country flags, a data asset ("Meta/CountryFlags"):
//
//     {"type": "CountryFlagsContainer", "fields": {"_defaultFlag": "Icons/Flags/Default",
//      "_flags": {"m_keys": ["row", "de", ...], "m_values": ["Icons/Flags/Row", ...]}}}
//
// from lower-case country code to flag sprite. The entry "row" (rest of the world) is the
// player's flag.
//
// GetFlag(code) lower-cases the code and gives its sprite, or _defaultFlag when the code
// is not in the dictionary. An empty code is an error ("Country Code is NULL or EMPTY!!!"
// in the log) and is looked up as "NaN", which normally gives the default flag.
// GetRandomCountryCode() is a uniformly chosen key ("" when there is none).

#include <string>
#include <vector>

#include "framework/utils/SerializableDictionary.h"
#include "platform/resources/DataAsset.h"
#include "platform/resources/DataAssetRegistry.h"

namespace Brisa::Game {

class CountryFlagsDictionary
    : public TillerUtils::SerializableDictionary<std::string, std::string> {};

class CountryFlagsContainer : public Platform::DataAsset {
public:
    static constexpr const char* PlayerCountryCode = "row";

    const CountryFlagsDictionary& Flags() const { return _flags; }
    std::string GetRandomCountryCode() const;
    std::string GetFlag(const std::string& countryCode) const;
    static std::vector<std::string> KeysToArray(const std::vector<std::string>& keys) {
        return keys;
    }

    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    std::string _defaultFlag;
    CountryFlagsDictionary _flags;
};

inline const Platform::DataAssetType<CountryFlagsContainer> kCountryFlagsContainerDataAssetType{
    "CountryFlagsContainer"};

}  // namespace Brisa::Game
