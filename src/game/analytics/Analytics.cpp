/*
 * Translates what happens in the game into analytics operations and hands them to MixpanelHandler.
 * init() subscribes to App's events, and the other public methods are there for the game to call
 * directly. Named events pass through logGlobalEvent(), while changes to a player's profile and
 * identity pass through queue(). The order of calls carries meaning: an IDENTIFY or IMPERSONATE is
 * queued before the changes meant for that player, and has to stay there.
 */
#include "game/analytics/Analytics.h"

#include "game/App.h"
#include "game/AppParams.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/analytics/AnalyticsHelpers.h"
#include "game/analytics/AnalyticsProfile.h"
#include "game/analytics/AnalyticsProperty.h"
#include "game/analytics/ConversionTracking.h"
#include "game/analytics/MixpanelHandler.h"
#include "game/analytics/TurnReport.h"
#include "game/data/GameData.h"
#include "game/device/Device.h"
#include "game/event/AppEvent.h"
#include "game/model/Player.h"
#include "game/model/Theme.h"
#include "game/notifhandler/NotifHandler.h"
#include "game/social/Social.h"
#include "game/utils/UUID.h"
#include "platform/amf/Json.h"
#include "platform/runtime/Logger.h"

namespace brivio {

using enum AnalyticsEventType;
using Event = AnalyticsEvent;
using Property = AnalyticsProperty;

namespace {

const runtime::Logger logger{"Analytics"};

// False until init() has run, so followsPlayer() also holds back calls that come too early.
bool isOn = false;
// Shared by the sign-in and by syncUserProperties(), which both take from it what is to be sent.
AnalyticsProfile profile;

/// The tutorial's player has no profile.
bool followsPlayer()
{
    return isOn && GameData::isSignedIn();
}

// For the operations that have no event name, which is left empty here. TRACK goes through
// Analytics::logGlobalEvent() instead.
void queue(AnalyticsEventType type, const amf::Value& data)
{
    MixpanelHandler::logEvent(type, {}, data);
}

void increment(const char* property, int amount = 1)
{
    queue(PEOPLE_INCREMENT, amf::Map{{property, amount}});
}

void addPushDevice()
{
    const OptionalText token = NotifHandler::pushIdentifier();
    // A union adds to the list, so the player's other devices stay on it, and repeating it at each
    // sign-in adds no second copy of the token. Devices other than iOS and Android have no list
    // here.
    if (token && (Device::isIos() || Device::isAndroid()))
        queue(PEOPLE_UNION,
              amf::Map{{Device::isIos() ? Property::IOS_DEVICES : Property::ANDROID_DEVICES, amf::Array{*token}}});
}

void launchedApp()
{
    // Later launches log nothing.
    if (AnalyticsHelpers::isFirstLaunch())
        Analytics::logGlobalEvent(Event::LAUNCHED_APP, {{"First time", true}});
}

void subscribed()
{
    Analytics::logGlobalEvent(Event::SUBSCRIBED, {{"Type", AnalyticsProfile::accountType()}});
    // loggedIn() calls this before it queues the IDENTIFY, so both events are logged while the
    // earlier id still holds, and the alias ties the new player's id to it.
    Analytics::logGlobalEvent(Event::CREATE_ALIAS, {{"alias", GameData::player->id}});
}

void loggedIn(const LoginEvent& event)
{
    if (!GameData::player)
        return;
    if (event.subscribed)
        subscribed();
    // Comes before the profile changes below, which would otherwise be queued for whoever was
    // identified earlier.
    queue(IDENTIFY, GameData::player->id);
    queue(PEOPLE_SET, profile.takeSignInProperties(event.email, event.subscribed));
    addPushDevice();
}

void loggedOut()
{
    // Logged first, so that it still belongs to the player who leaves. The random id then keeps
    // later events apart from that player.
    Analytics::logGlobalEvent(Event::LOGGED_OUT);
    queue(IDENTIFY, UUID::generate());
}

void coinsChanged(const CoinsChangedEvent& event)
{
    if (!followsPlayer())
        return;
    Analytics::syncUserProperties();
    // Earnings count by the event's own figure for analytics, not by the change in the balance.
    // Spending turns the sign: an amount of -50 adds 50 to COINS_SPENT. An amount of 0 also takes
    // the second branch and adds 0.
    if (event.amount > 0)
        increment(Property::COINS_EARNED, event.earnedCoinsForAnalytics);
    else
        increment(Property::COINS_SPENT, -event.amount);
}

// The event tells the two kinds of joker apart, while the counter adds them together.
void consumedJoker(const char* type)
{
    Analytics::logGlobalEvent(Event::CONSUMED_JOKER, {{"Type", type}});
    increment(Property::JOKERS_SPENT);
}

void openedNotification(const NotificationOpenedEvent& event)
{
    // Replaces both the id and the description of a notification that has no id. The type is sent
    // either way.
    constexpr auto NOT_AVAILABLE = "N/A";
    Analytics::logGlobalEvent(
        Event::NOTIF_CLICK,
        {
            {"Type", event.type},
            {"Notification ID", event.id ? amf::Value(*event.id) : NOT_AVAILABLE},
            {"Notification description", event.id ? NotifHandler::getDescription(*event.id) : NOT_AVAILABLE},
        });
}

void invitedFriends(const FriendsInvitedEvent& event)
{
    // Sends how many friends were invited, not who they are.
    Analytics::logGlobalEvent(Event::INVITED_FRIEND,
                              {{"Targets", static_cast<int>(event.sentTo.size())}, {"Type", event.type}});
}

} // namespace

void Analytics::init()
{
    isOn = AppParams::PRESET.USE_ANALYTICS;
    // With analytics off no listener is registered, so the event handlers above never run.
    if (!isOn)
        return logger.info("Analytics are disabled.");
    App::addEventListener(AppEvent::LOGIN, loggedIn);
    App::addEventListener(AppEvent::LOGOUT, loggedOut);
    App::addEventListener(AppEvent::COINS_CHANGED, coinsChanged);
    App::addEventListener(AppEvent::QUESTION_JOSTLED, [] { consumedJoker("Answer jostled"); });
    App::addEventListener(AppEvent::THEMES_SHAKED, [] { consumedJoker("Themes shaked"); });
    App::addEventListener(AppEvent::FRIENDS_INVITED, invitedFriends);
    App::addEventListener(AppEvent::PUSH_ACCEPTED, enabledPushes);
    App::addEventListener(AppEvent::PUSHES_DISABLED, disabledPushes);
    App::addEventListener(AppEvent::NOTIFICATION_OPENED, openedNotification);
    App::addEventListener(AppEvent::SOCIAL_LINKED, linkedToFB);
    App::addEventListener(AppEvent::SOCIAL_PERMISSIONS_ACCEPTED, [](bool needed) {
        logGlobalEvent(needed ? Event::ACCEPTED_FB_MANDATORY_PERMS : Event::ACCEPTED_FB_OPTIONNAL_PERMS);
    });
    // Has to come before launchedApp(), which already logs an event through it.
    MixpanelHandler::init();
    launchedApp();
}

// Does not ask followsPlayer(), so an event can be logged without a signed-in player, as in the
// tutorial. Callers that need a player check for themselves.
void Analytics::logGlobalEvent(const QString& name, const amf::Map& properties)
{
    MixpanelHandler::logEvent(TRACK, name, properties);
}

void Analytics::syncUserProperties()
{
    if (!followsPlayer())
        return;
    // This runs on every change of coins, so an empty set of changes is dropped here and not
    // queued.
    if (const amf::Map changes = profile.takeChanges(); !changes.empty())
        queue(PEOPLE_SET, changes);
}

void Analytics::syncUsername()
{
    if (followsPlayer())
        queue(PEOPLE_SET, amf::Map{{Property::USERNAME, GameData::player->uniqueUsername}});
}

void Analytics::linkedToFB()
{
    if (!followsPlayer())
        return;
    logGlobalEvent(Event::FACEBOOK_LINKED);
    // The Facebook properties are the base, and the type and e-mail are written over them. The
    // e-mail is set only when Facebook gave one, so that a null does not replace an address
    // already known.
    amf::Map properties = AnalyticsProfile::facebookProperties();
    properties[Property::TYPE] = "Facebook";
    if (const amf::Value email = Social::fbProfile()["email"]; !email.isNull())
        properties[Property::EMAIL] = email;
    queue(PEOPLE_SET, properties);
}

void Analytics::enabledPushes()
{
    // The flag is set but the token is added to a list, so they need two operations.
    queue(PEOPLE_SET, amf::Map{{Property::PUSH_ACCEPTED, true}});
    addPushDevice();
}

void Analytics::disabledPushes(const RefList<PlayerDevice>& remainingDevices)
{
    std::map<QString, amf::Array> lists;
    // Sorts the identifiers by system; whatever is not iOS counts as Android. A system with no
    // device left gets no entry: two iOS devices alone give one list of two.
    for (const Ref<PlayerDevice>& device : remainingDevices) {
        const bool isIos = device->deviceType == PlayerDevice::TYPE_IOS;
        lists[isIos ? Property::IOS_DEVICES : Property::ANDROID_DEVICES].emplace_back(device->identifier);
    }
    amf::Map properties(lists.begin(), lists.end());
    properties[Property::PUSH_ACCEPTED] = false;
    // Removing must come before setting. A system without an entry above would otherwise keep its
    // old tokens, and in the reverse order the lists just set would be removed again.
    queue(PEOPLE_UNSET, amf::Array{Property::IOS_DEVICES, Property::ANDROID_DEVICES});
    queue(PEOPLE_SET, properties);
}

void Analytics::incrementReferralsOf(const QStringList& playerIds)
{
    if (!followsPlayer())
        return;
    for (const QString& id : playerIds) {
        // Each increment follows the impersonation of its own player, so every id in the list is
        // credited once for each time it appears.
        queue(IMPERSONATE, id);
        increment(Property::REFERRALS);
    }
    // Ends the impersonation. Without it, what comes next would count for the last id in the list.
    queue(IDENTIFY, GameData::player->id);
}

void Analytics::finishedTurn(const Ref<Turn>& turn)
{
    if (!followsPlayer())
        return;
    // One report gives both the properties of the event and the amounts to add to the player's
    // counters.
    const TurnReport report(turn, currentOpponentSearchMethod);
    logGlobalEvent(Event::PLAYED_TURN, report.properties);
    queue(PEOPLE_INCREMENT, report.counters);
    ConversionTracking::sendTurnPlayedEventIfNeeded();
}

void Analytics::clickedGameModeSubBtn(const QString& tabId)
{
    const bool isChallenges = tabId == AnalyticsTab::CHALLENGES;
    // Only the first click on each of the two tabs is logged. The sign-in is checked before the
    // click is noted, so a click without a signed-in player does not use up that first one.
    if (!followsPlayer() || (!isChallenges && tabId != AnalyticsTab::TOURNAMENTS)
        || AnalyticsHelpers::hasAlreadyClickedOnGameModeBtn(tabId))
        return;
    logGlobalEvent(isChallenges ? Event::CLICKED_CHALLENGES_BUTTON : Event::CLICKED_TOURNAMENTS_BUTTON);
    // Makes the check above refuse the next click on the same tab.
    AnalyticsHelpers::cacheHomeSubBtnClick(tabId);
}

void Analytics::openedPlayerProfile(const Ref<Player>& player)
{
    // Whoever is not equivalent to the current player counts as "Opponent", a friend included.
    logGlobalEvent(Event::OPENED_PLAYER_PROFILE,
                   {{"Type", equivalentTo(GameData::player)(player) ? "Mine" : "Opponent"}});
}

void Analytics::boughtTheme(const Ref<Theme>& theme, int price)
{
    logGlobalEvent(Event::BOUGHT_THEME, {{"Theme name", theme->name}, {"Price", price}});
}

void Analytics::tournamentSavingShown()
{
    logGlobalEvent(Event::TOURNAMENT_SAVING_SHOWN);
}

void Analytics::tournamentSavingHidden()
{
    logGlobalEvent(Event::TOURNAMENT_SAVING_HIDDEN);
}

void Analytics::launchedTutorial()
{
    logGlobalEvent(Event::LAUNCHED_TUTORIAL);
}

void Analytics::finishedTutorial()
{
    logGlobalEvent(Event::FINISHED_TUTORIAL);
}

// Only the screen is reported, so the player's parameter has no name.
void Analytics::addedFriend(const Ref<Player>&, const QString& screen)
{
    logGlobalEvent(Event::ADDED_FRIEND, {{"Screen", screen}});
}

void Analytics::sentChatMessage(const QString& screen)
{
    logGlobalEvent(Event::SENT_CHAT_MESSAGE, {{"Screen", screen}});
}

void Analytics::sawRankings()
{
    logGlobalEvent(Event::SAW_RANKINGS);
}

void Analytics::nudged()
{
    logGlobalEvent(Event::NUDGED);
}

void Analytics::invitedUnknownEmail()
{
    logGlobalEvent(Event::INVITED_UNKNOWN_EMAIL);
}

// The channel is sent under "Type", the name that several other events use for their variant.
void Analytics::shared(const QString& channel, const QString& sharedInfo)
{
    logGlobalEvent(Event::SHARED, {{"Type", channel}, {"Shared info", sharedInfo}});
}

void Analytics::displayedFbLikeAlert()
{
    logGlobalEvent(Event::DISPLAYED_FB_LIKE_ALERT);
}

void Analytics::likedFacebookPage()
{
    logGlobalEvent(Event::LIKED_FB_PAGE);
}

// This event and the two after it carry the same "Targets" count, so the steps from seeing the
// alert to sending the requests can be compared.
void Analytics::sawFBPeriodicRequestsAlert(int targets)
{
    logGlobalEvent(Event::SAW_FB_PERIODIC_REQUESTS_ALERT, {{"Targets", targets}});
}

void Analytics::acceptedFBPeriodicRequests(int targets)
{
    logGlobalEvent(Event::ACCEPTED_FB_PERIODIC_REQUESTS, {{"Targets", targets}});
}

void Analytics::sentFBPeriodicRequests(int targets)
{
    logGlobalEvent(Event::SENT_FB_PERIODIC_REQUESTS, {{"Targets", targets}});
}

void Analytics::displayedAppRater()
{
    logGlobalEvent(Event::DISPLAYED_APP_RATER);
}

void Analytics::ratedApp()
{
    logGlobalEvent(Event::RATED_APP);
}

void Analytics::openedCoinsPanel()
{
    logGlobalEvent(Event::OPENED_COINS_PANEL);
}

void Analytics::watchedIncentivizedAd(const QString& rewardType)
{
    // The type is that of the reward, not of the advert.
    logGlobalEvent(Event::WATCHED_INCENTIVIZED_AD, {{"Type", rewardType}});
}

} // namespace brivio
