/*
 * Fills two shared registries so that leaderboard and settings types can be created from the names
 * written in data files. Components go into one registry and data assets into the other, both
 * inside a single function that keeps no state of its own.
 */
#include "meta/RegisterMetaComponents.h"

#include "meta/leaderboard/CountryFlagsContainer.h"
#include "meta/leaderboard/LeaderboardCompetitorsFrame.h"
#include "meta/leaderboard/LeaderboardPopup.h"
#include "meta/leaderboard/LeaderboardScoreTracker.h"
#include "meta/leaderboard/OpenLeaderboardPopupTrigger.h"
#include "meta/settings/SettingElements.h"
#include "meta/settings/SettingsView.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/DataAssetRegistry.h"

namespace Brisa::Game {

void RegisterMetaComponents() {
    Platform::ComponentRegistry& components = Platform::ComponentRegistry::Instance();
    // The string is the name a data file uses and the template argument is the class behind it, so
    // renaming a class must leave its string alone unless the data changes too.
    components.Register<SettingsView>("SettingsView");
    components.Register<SoundSettingElement>("SoundSettingElement");
    components.Register<HapticSettingElement>("HapticSettingElement");
    components.Register<BatterySaverSettingElement>("BatterySaverSettingElement");
    components.Register<LeaderboardDatabase>("LeaderboardDatabase");
    components.Register<LeaderboardLeagueIndicatorElement>("LeaderboardLeagueIndicatorElement");
    components.Register<LeaderboardCompetitorElement>("LeaderboardCompetitorElement");
    components.Register<LeaderboardCompetitorsFrame>("LeaderboardCompetitorsFrame");
    components.Register<LeaderboardTableElement>("LeaderboardTableElement");
    components.Register<LeaderboardPopup>("LeaderboardPopup");
    components.Register<OpenLeaderboardPopupTrigger>("OpenLeaderboardPopupTrigger");
    components.Register<LeaderboardScoreTracker>("LeaderboardScoreTracker");
    // Data assets have their own registry because they are not components of a scene object.
    Platform::DataAssetRegistry& assets = Platform::DataAssetRegistry::Instance();
    assets.Register<LeagueDataList>("LeagueDataList");
    assets.Register<CountryFlagsContainer>("CountryFlagsContainer");
    assets.Register<LeaderboardNameList>("LeaderboardNameList");
}

}  // namespace Brisa::Game
