#include "game/analytics/AnalyticsProfile.h"

#include "game/AppParams.h"
#include "game/analytics/AnalyticsHelpers.h"
#include "game/analytics/AnalyticsProperty.h"
#include "game/analytics/ConversionTracking.h"
#include "game/data/AchievementsProgress.h"
#include "game/data/Friends.h"
#include "game/data/GameData.h"
#include "game/device/Device.h"
#include "game/localization/LocaleManager.h"
#include "game/model/Player.h"
#include "game/model/Theme.h"
#include "game/mopub/MoPub.h"
#include "game/notifhandler/NotifHandler.h"
#include "game/social/Social.h"
#include "platform/amf/Convert.h"

namespace brivio {

using Property = AnalyticsProperty;

namespace {

void overlay(amf::Map& properties, const amf::Map& winners)
{
    for (const auto& [name, value] : winners)
        properties[name] = value;
}

amf::Map deviceProperties()
{
    amf::Map properties{
        {Property::DEVICE_TYPE, Device::deviceInfo().model},
        {Property::DEVICE_OS, Device::deviceInfo().os},
        {Property::OS_TYPE, Device::deviceType()},
        {Property::APP_VERSION, AppParams::VERSION()->toString()},
        {Property::PUSH_ACCEPTED, NotifHandler::isRegistered()},
        {Property::CLUSTER, LocaleManager::cluster()},
    };
    if (Device::isAndroid()) {
        properties[Property::MAC_ADDRESS] = AnalyticsHelpers::getMacAddress();
        properties[Property::ANDROID_ID] = amf::toValue(MoPub::getAndroidId());
    } else if (Device::isIos()) {
        properties[Property::APPLE_IDFA] = amf::toValue(MoPub::getAppleIDFA());
    }
    return properties;
}

} // namespace

amf::Map AnalyticsProfile::takeSignInProperties(const QString& email, bool isNewAccount)
{
    const Player& player = GameData::requirePlayer();
    amf::Map properties{
        {Property::APP_ID, player.id},
        {Property::CREATED_AT, AnalyticsHelpers::getCreatedDateForMixpanel()},
        {Property::NAME, player.displayName},
        {Property::USERNAME, player.uniqueUsername},
        {Property::PREMIUM_ACCESS, player.isPremium},
        {Property::COINS_BALANCE, lastCoinsBalance_ = player.coins},
        {Property::TICKETS_BALANCE, lastTicketsBalance_ = player.tickets},
        {Property::FRIENDS, lastFriendsAmount_ = Friends::getCount()},
    };
    if (!email.isEmpty())
        properties[Property::EMAIL] = email;
    if (isNewAccount)
        properties[Property::TYPE] = accountType();
    overlay(properties, deviceProperties());
    overlay(properties, ConversionTracking::sourceAndCampaignAs(Property::MEDIA_SOURCE, Property::CAMPAIGN));
    overlay(properties, AnalyticsHelpers::getTestGroups());
    if (Social::hasFacebookSession())
        overlay(properties, facebookProperties());
    return properties;
}

amf::Map AnalyticsProfile::takeChanges()
{
    amf::Map changes;
    const auto follow = [&](const char* name, int& last, int current) {
        if (std::exchange(last, current) != current)
            changes[name] = current;
    };
    follow(Property::COINS_BALANCE, lastCoinsBalance_, GameData::requirePlayer().coins);
    follow(Property::TICKETS_BALANCE, lastTicketsBalance_, GameData::getAvailableTickets());
    follow(Property::FRIENDS, lastFriendsAmount_, Friends::getCount());

    const RefList<Theme> themes = AchievementsProgress::getFavouriteThemes();
    if (AnalyticsHelpers::hasNewFavouriteTheme(std::exchange(lastFavouriteThemes_, themes), themes)) {
        for (int place = 0; const Ref<Theme>& theme : themes)
            changes[runtime::format("{0} {1}", Property::FAVOURITE_THEME, ++place)] = theme->name;
    }
    return changes;
}

QString AnalyticsProfile::accountType()
{
    return GameData::requirePlayer().isFacebookPlayer() ? "Facebook" : "Email";
}

amf::Map AnalyticsProfile::facebookProperties()
{
    const amf::Value profile = Social::fbProfile();
    if (profile.isNull())
        return {};
    amf::Map properties{
        {Property::FIRST_NAME, profile["first_name"]},
        {Property::LAST_NAME, profile["last_name"]},
        {Property::NAME, profile["name"]},
    };
    if (profile["gender"].toString() == Social::FB_GENDER_MALE)
        properties[Property::GENDER] = Property::GENDER_MALE;
    else if (profile["gender"].toString() == Social::FB_GENDER_FEMALE)
        properties[Property::GENDER] = Property::GENDER_FEMALE;
    if (Social::getAge() > 0)
        properties[Property::AGE] = Social::getAge();
    return properties;
}

} // namespace brivio
