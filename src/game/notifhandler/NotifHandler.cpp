/*
 * Plans the local reminders on the device and connects the push client to the game's events.
 * init() attaches the listeners; a login then leads to registerForNotifications(), which sets the
 * shared enabled flag, and a permission given with a token sends that token to the backend.
 * refreshAll() wipes the planned reminders and builds them again from the games, the week and the
 * tickets, while a change of tickets replans its own notice alone. Switching off asks the backend
 * first, and the local state changes only in its answer.
 */
#include "game/notifhandler/NotifHandler.h"

#include "game/App.h"
#include "game/backend/ServerDate.h"
#include "game/data/AppNotifications.h"
#include "game/data/Friends.h"
#include "game/data/GameData.h"
#include "game/data/HeadsUps.h"
#include "game/data/Settings.h"
#include "game/data/Tickets.h"
#include "game/device/Device.h"
#include "game/errors/AppError.h"
#include "game/model/Week.h"
#include "game/notifhandler/HeadsUpNudgeScheduler.h"
#include "game/service/AppService.h"
#include "game/service/UserService.h"
#include "platform/kits/PushClient.h"
#include "platform/runtime/Logger.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace brivio {

using kits::LocalNotifications;
using kits::PushClient;
using std::chrono::seconds;

namespace {

const runtime::Logger logger{"NotifHandler"};

constexpr int NOTIF_ALERT_TOURNAMENT_ID = 11;
constexpr int NOTIF_TICKETS_REGEN_ID = 12;
constexpr seconds SHORTEST_TICKETS_NOTICE{3};
constexpr auto NOT_AVAILABLE = "N/A";

// False at the start of each run, so nothing is planned before registerForNotifications(),
// whatever was granted in an earlier run.
bool enabled = false;

// The player is required because planNudges() asks each game for that player's opponent. Both kits
// have to be there: a device without push support gets no local reminders either.
bool canPlan()
{
    return enabled && GameData::player && LocalNotifications::isSupported() && PushClient::isSupported();
}

// Negative for a date that has passed. The cast cuts towards zero, so 2.9 s counts as 2 and half a
// second ago counts as 0.
seconds timeUntil(Date date)
{
    return std::chrono::duration_cast<seconds>(date - ServerDate::get());
}

/// The device keeps whatever it is given, so the pending one of that id goes first.
void replacePlanned(const kits::LocalNotification& notification, seconds delay)
{
    LocalNotifications::instance().cancel(notification.id);
    LocalNotifications::instance().plan(notification, delay);
}

void planTournamentAlert()
{
    const auto text = AppNotifications::getNotificationById(NOTIF_ALERT_TOURNAMENT_ID);
    if (!text)
        return;
    // The text's timer is the number of seconds before the end of the week at which the alert is
    // due.
    seconds delay = timeUntil(Week::getEnd(ServerDate::get())) - seconds(text->timer);
    // This week's moment has passed, so next week's is planned: with a timer of 7200 s and 3600 s
    // left, the delay is -3600 s, and a week of 604800 s makes it 601200 s.
    if (delay < seconds::zero())
        delay += std::chrono::duration_cast<seconds>(Week::getDuration());
    replacePlanned(NotifHandler::copyCachedNotifData(*text), delay);
}

void planTicketsNotice()
{
    // TICKETS_CHANGED calls this directly, without refreshAll() having checked canPlan().
    const auto full = canPlan() ? Tickets::getDateForMaxRegen() : std::nullopt;
    const auto text = AppNotifications::getNotificationById(NOTIF_TICKETS_REGEN_ID);
    if (full && text && timeUntil(*full) >= SHORTEST_TICKETS_NOTICE)
        replacePlanned(NotifHandler::copyCachedNotifData(*text), timeUntil(*full));
}

void planNudges()
{
    auto games = HeadsUps::getVisiblePlayableGames();
    std::ranges::stable_sort(games, std::greater(), &HeadsUpGame::updatedAt);
    RefList<Player> opponents;
    for (const auto& game : games) {
        if (auto opponent = game->getOpponent(GameData::player))
            opponents.push_back(std::move(opponent));
    }
    HeadsUpNudgeScheduler::cancelAll();
    HeadsUpNudgeScheduler(opponents).scheduleAll();
}

void logOpened(const char* type, std::optional<int> id)
{
    App::dispatchEventWith(AppEvent::NOTIFICATION_OPENED, {type, id});
}

// Gives an empty object for a missing field, for malformed text and for JSON that is not an
// object, so the caller can look up its keys without a check.
QJsonObject pushData(const amf::Value& payload)
{
    if (payload["u"].isNull()) {
        logger.info("No 'u' field in the push JSON.");
        return {};
    }
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(payload["u"].toString().toUtf8(), &error);
    if (document.isNull())
        logger.warn("Malformed push data: {0}", error.errorString());
    return document.object();
}

void onPushReceived(const amf::Value& payload)
{
    const QJsonObject data = pushData(payload);
    // A push that arrives in the foreground was not opened by the user, so it is not logged. Going
    // through QVariant accepts the id as a number or as text: 101 and "101" both give 101.
    if (!payload["foreground"].isTruthy())
        logOpened("Push notification",
                  data.contains("id") ? std::optional(data["id"].toVariant().toInt()) : std::nullopt);
    if (data["update"].toBool())
        App::dispatchEventWith(AppEvent::GAMES_CHANGED_PUSHED);
}

void onPushAccepted()
{
    NotifHandler::registerDeviceToServer();
    App::dispatchEventWith(AppEvent::PUSH_ACCEPTED);
}

void onPushRefused(const QString& reason)
{
    logger.info("{0}", reason);
    App::dispatchEventWith(AppEvent::PUSH_REFUSED);
}

void onLogin()
{
    if (Settings::notificationsEnabled())
        NotifHandler::registerForNotifications();
}

void onFriendsInvited(const FriendsInvitedEvent& event)
{
    if (event.type == FriendsInvitedEventType::TICKET_SENT)
        AppService::sendTicketReceivedPush(
            Friends::getPlayersIdsOfFriends(Friends::getPlayingFbFriendsWithFbIds(event.sentTo)));
}

// The success callback of unregisterDevice(): when that call fails, AppError's handler runs
// instead, and the reminders, the push registration and the flag are left alone here.
void onUnregistered(const RefList<PlayerDevice>& remainingDevices)
{
    LocalNotifications::instance().unregister();
    LocalNotifications::instance().cancelAll();
    PushClient::instance().unregister();
    App::dispatchEventWith(AppEvent::PUSHES_DISABLED, remainingDevices);
    enabled = false;
}

} // namespace

void NotifHandler::init()
{
    App::addEventListener(AppEvent::LOGIN, onLogin);
    App::addEventListener(AppEvent::TICKETS_CHANGED, planTicketsNotice);
    App::addEventListener(AppEvent::FRIENDS_INVITED, onFriendsInvited);
    LocalNotifications::instance().addEventListener(
        LocalNotifications::SELECTED, runtime::forever(),
        [](const kits::LocalNotification& selected) { logOpened("Local notification", selected.id); });

    auto& push = PushClient::instance();
    push.addEventListener(PushClient::PERMISSION_GIVEN_WITH_TOKEN, runtime::forever(), onPushAccepted);
    push.addEventListener(PushClient::PERMISSION_REFUSED, runtime::forever(), onPushRefused);
    push.addEventListener(PushClient::RECEIVED, runtime::forever(), onPushReceived);
    // The listeners are attached by now, so whatever the client reports once it is ready finds
    // them.
    if (PushClient::isSupported())
        push.deviceReady();
}

void NotifHandler::registerForNotifications()
{
    if (LocalNotifications::isSupported())
        LocalNotifications::instance().registerForNotifications();
    if (PushClient::isSupported())
        PushClient::instance().registerForPush();
    enabled = true;
}

void NotifHandler::unregister()
{
    UserService::unregisterDevice(pushIdentifier(), onUnregistered, AppError::getHandler());
}

void NotifHandler::refreshAll()
{
    if (!canPlan())
        return;
    // A reminder whose condition no longer holds has to go too, and the planners below only
    // replace what they plan again.
    LocalNotifications::instance().cancelAll();
    planNudges();
    planTournamentAlert();
    planTicketsNotice();
}

void NotifHandler::registerDeviceToServer()
{
    // The token may come after a sign-out; the next sign-in asks for it again.
    if (const auto token = pushIdentifier(); token && GameData::isSignedIn())
        UserService::registerDevice(*token, Device::isIos() ? PlayerDevice::TYPE_IOS : PlayerDevice::TYPE_ANDROID);
}

OptionalText NotifHandler::pushIdentifier()
{
    const QString& token = PushClient::instance().token();
    return token.isEmpty() ? std::nullopt : OptionalText(token);
}

kits::LocalNotification NotifHandler::copyCachedNotifData(const AppNotification& text)
{
    // The id is the text's internalId, by which replacePlanned() later cancels it. On iOS the body
    // also serves as the title.
    return {
        .id = text.internalId,
        .title = Device::isIos() ? text.body : text.title,
        .body = text.body,
        .alertAction = text.alertAction,
        .tickerText = text.tickerText,
        .soundName = text.soundName,
        .playSound = false,
        .badgeCount = 1,
        .vibrate = text.vibrate,
        .repeatInterval = kits::LocalNotification::NO_REPEAT,
    };
}

QString NotifHandler::getDescription(int id)
{
    static const QHash<int, const char*> descriptions{
        {NOTIF_ALERT_TOURNAMENT_ID, "NOTIF_ALERT_TOURNAMENT_ID"},
        {NOTIF_TICKETS_REGEN_ID, "NOTIF_TICKETS_REGEN_ID"},
        {100, "NOTIF_HEADS_UP_YOUR_TURN_ID"},
        {101, "NOTIF_HEADS_UP_NUDGE_ID"},
        {200, "NOTIF_CREATE_CHALLENGE_ID"},
        {201, "NOTIF_CHALLENGE_PICKED_UP_ID"},
        {300, "NOTIF_MEDAL_WON_ID"},
        {310, "NOTIF_FRIEND_JOSTLED_TOURNAMENT_ID"},
        {400, "NOTIF_FRIEND_JOSTLED_COINS_ID"},
        {500, "NOTIF_FRIEND_SUBSCRIBED_ID"},
        {600, "NOTIF_TICKET_RECEIVED_ID"},
        {999, "NOTIF_TEST_ID"},
    };
    // The range 110 to 199 shares one name and is tested before the table: 150 gives
    // NOTIF_HEADSUPS_ID, 101 its own entry, and 7 gives N/A.
    return id >= 110 && id <= 199 ? "NOTIF_HEADSUPS_ID" : descriptions.value(id, NOT_AVAILABLE);
}

} // namespace brivio
