#pragma once
// LeaderboardDatabase: where the made-up rivals of the leaderboard come from.
//
// GetName(isPlayer) is "YOU" for the player, otherwise a name drawn uniformly from the
// name list (repeats allowed): the data asset _names ("Meta/LeaderboardNames",
// {"type": "LeaderboardNameList", "fields": {"names": [...]}}) when it is set and not
// empty, else the 20 built-in names. GetFlag(isPlayer) is the flag of the code "row" for
// the player, else that of a random code of the flag container; without a container it
// is "" (a plain badge).
//
// Editor fields: "_countryFlagsContainer" (CountryFlagsContainer), "_names"
// (LeaderboardNameList).

#include <array>
#include <string>
#include <vector>

#include "meta/leaderboard/CountryFlagsContainer.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/DataAsset.h"
#include "platform/resources/DataAssetRegistry.h"

namespace Brisa::Game {

class LeaderboardNameList : public Platform::DataAsset {
public:
    std::vector<std::string> names;
    void Reflect(Platform::FieldVisitor& visitor) override;
};

inline const Platform::DataAssetType<LeaderboardNameList> kLeaderboardNameListDataAssetType{
    "LeaderboardNameList"};

class LeaderboardDatabase : public Platform::Behaviour {
public:
    static constexpr const char* PlayerName = "YOU";
    static const std::array<const char*, 20> names;

    std::string GetName(bool isPlayer) const;
    std::string GetFlag(bool isPlayer) const;

    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    Platform::Ref<CountryFlagsContainer> _countryFlagsContainer;
    Platform::Ref<LeaderboardNameList> _names;
};

inline const Platform::ComponentType<LeaderboardDatabase> kLeaderboardDatabaseComponentType{
    "LeaderboardDatabase"};

}  // namespace Brisa::Game
