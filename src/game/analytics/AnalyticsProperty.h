#pragma once

namespace brivio {

/// The names of the properties of a player's analytics profile.
struct AnalyticsProperty {
    static constexpr auto APP_ID = "App ID";
    static constexpr auto CLUSTER = "Cluster";
    static constexpr auto TYPE = "Type";
    static constexpr auto USERNAME = "Username";
    static constexpr auto EMAIL = "$email";
    static constexpr auto CREATED_AT = "$created";
    static constexpr auto APP_VERSION = "App version";
    static constexpr auto DEVICE_TYPE = "Device";
    static constexpr auto DEVICE_OS = "Device OS";
    static constexpr auto OS_TYPE = "OS Type";
    static constexpr auto IOS_DEVICES = "$ios_devices";
    static constexpr auto ANDROID_DEVICES = "$android_devices";
    static constexpr auto GENDER = "Gender";
    static constexpr auto AGE = "Age";
    static constexpr auto FIRST_NAME = "$first_name";
    static constexpr auto LAST_NAME = "$last_name";
    static constexpr auto NAME = "$name";
    static constexpr auto TURNS_PLAYED = "Turns played";
    static constexpr auto HEADSUP_PLAYED = "Versus played";
    static constexpr auto CHALLENGES_PLAYED = "Challenges played";
    static constexpr auto TOURNAMENTS_PLAYED = "Tournaments played";
    static constexpr auto TIME_OUTS = "Time outs";
    static constexpr auto COINS_SPENT = "Coins spent";
    static constexpr auto COINS_EARNED = "Coins earned";
    static constexpr auto COINS_BALANCE = "Coins balance";
    static constexpr auto TICKETS_BALANCE = "Tickets balance";
    static constexpr auto JOKERS_SPENT = "Jokers spent";
    static constexpr auto PREMIUM_ACCESS = "Premium";
    static constexpr auto FRIENDS = "Friends";
    static constexpr auto FB_PAGE_LIKED = "Facebook page liked";
    static constexpr auto PUSH_ACCEPTED = "Push accepted";
    static constexpr auto FAVOURITE_THEME = "Favourite theme";
    static constexpr auto MEDIA_SOURCE = "$media_source";
    static constexpr auto CAMPAIGN = "$campaign";
    static constexpr auto MAC_ADDRESS = "Mac address";
    static constexpr auto ANDROID_ID = "Android ID";
    static constexpr auto APPLE_IDFA = "Apple IDFA";
    static constexpr auto REFERRALS = "Referrals";

    // The values of GENDER.
    static constexpr auto GENDER_MALE = "m";
    static constexpr auto GENDER_FEMALE = "f";
};

} // namespace brivio
