/*
 * Gathers fixed key names as compile-time constants, so code can refer to a key without repeating
 * its text. The string value is the key, not the constant's name, and in several entries the two
 * differ: `IsFirstSession` is "FirstSession" and `SubscriptionEndDate` is "SubsEndDate".
 */
#pragma once
// Keys of general session, advertising and notification bookkeeping that come with the stat
// store. This game registers no stat under any of them.

#include <string_view>

namespace MorStats {

// The views point at string literals, which last for the whole run, so a constant can be kept or
// passed on freely. Converting one to std::string must be written out, as in
// std::string(StatKeys::IsVip), for functions that take a const std::string&.
struct StatKeys {
    static constexpr std::string_view IsVip = "IsVip";
    static constexpr std::string_view IsFirstSession = "FirstSession";
    static constexpr std::string_view IsAdsActive = "Ads";
    static constexpr std::string_view InitialLaunchTime = "InitialLaunchTime";
    static constexpr std::string_view SubscriptionEndDate = "SubsEndDate";
    static constexpr std::string_view LastActiveAt = "LastActiveAt";
    static constexpr std::string_view TotalPlayCount = "TotalPlayCount";
    static constexpr std::string_view TotalInterstitialCount = "TotalInterstitialCount";
    static constexpr std::string_view AdjustIdUpdated = "AdjustIdUpdated";
    static constexpr std::string_view GameStart = "GameStart";
    static constexpr std::string_view PushRegistered = "PushRegistered";
    static constexpr std::string_view PushSubscribed = "PushSubscribed";
    static constexpr std::string_view PushAsked = "PushAsked";
    static constexpr std::string_view PushToken = "PushToken";
    static constexpr std::string_view OneSignalId = "OneSignalId";
    static constexpr std::string_view PushTokenSent = "PushTokenSent";
    static constexpr std::string_view UnclaimedRewards = "UnclaimedRewards";
    static constexpr std::string_view ReceiptPrefKey = "Receipt";
    static constexpr std::string_view AdjustIdKey = "AdjustId";
    static constexpr std::string_view RateUsGiftExpireKey = "RateUsGift";
    static constexpr std::string_view AbTestId = "AbTestId";
    static constexpr std::string_view AbTestGroup = "AbTestGroup";
    static constexpr std::string_view RateUsShown = "RateUsShown";
    static constexpr std::string_view Vibration = "Vibration";
};

}  // namespace MorStats
