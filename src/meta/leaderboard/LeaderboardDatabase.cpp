/*
 * Supplies the name and the flag for one leaderboard row, both branching on isPlayer first. Each
 * rival call is a fresh random draw and nothing is remembered, so name and flag are not tied to
 * each other and a caller must keep what it was given.
 */
#include "meta/leaderboard/LeaderboardDatabase.h"

#include "platform/core/FieldVisitor.h"
#include "platform/math/Random.h"

namespace Brisa::Game {

const std::array<const char*, 20> LeaderboardDatabase::names = {
    "Luke",   "Marianna", "Wilson",     "Annabel", "Marshall", "Dawson",   "Anderson",
    "Jake",   "Ainsley",  "Jacqueline", "Pierre",  "Princess", "Ireland",  "Sam",
    "Maximo", "David",    "Hannah",     "Kristin", "Lia",      "Christine"};

void LeaderboardNameList::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "names", names);
}

std::string LeaderboardDatabase::GetName(bool isPlayer) const {
    if (isPlayer)
        return PlayerName;
    // An asset that is set but holds no names falls through to the built-in array, so this draw
    // never indexes an empty list. The size goes in as the upper bound, which relies on Range
    // leaving it out.
    if (const LeaderboardNameList* list = _names.Get(); list && !list->names.empty())
        return list->names[static_cast<std::size_t>(
            Platform::Rand::Range(0, static_cast<int>(list->names.size())))];
    return names[static_cast<std::size_t>(
        Platform::Rand::Range(0, static_cast<int>(names.size())))];
}

std::string LeaderboardDatabase::GetFlag(bool isPlayer) const {
    const CountryFlagsContainer* flags = _countryFlagsContainer.Get();
    if (!flags)
        return "";
    return flags->GetFlag(isPlayer ? CountryFlagsContainer::PlayerCountryCode
                                   : flags->GetRandomCountryCode());
}

void LeaderboardDatabase::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_countryFlagsContainer", _countryFlagsContainer);
    Platform::Field(visitor, "_names", _names);
}

}  // namespace Brisa::Game
