/*
 * Finds friends whose last invitation is old enough, offers the player coins to invite them again,
 * and sends the requests. The dates live in `Cache::fbAppRequests`: the listener that init()
 * registers and completed requests write them, and targets() reads them. A separate display date
 * spaces the pop-ups by the same interval. The check and the display both compute the targets,
 * since time may pass between them.
 */
#include "game/controls/social/FBPeriodicRequestsHandler.h"

#include "game/App.h"
#include "game/analytics/Analytics.h"
#include "game/backend/Config.h"
#include "game/backend/ServerDate.h"
#include "game/cache/Cache.h"
#include "game/controls/dialogs/FBPeriodicRequestsPanel.h"
#include "game/data/Friends.h"
#include "game/data/GameData.h"
#include "game/event/AppEvent.h"
#include "game/localization/getLS.h"
#include "game/model/Player.h"
#include "game/social/Social.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/Random.h"

namespace brivio {

namespace {

const runtime::Logger logger{"FBPeriodicRequestsHandler"};

using namespace std::chrono;

/// The configured interval, which the milliseconds of a 32-bit integer limit to about 24.8 days.
milliseconds interval()
{
    // Multiplied in 64 bits before the limit applies: 30 days are 2,592,000,000 ms, above the
    // limit of 2,147,483,647, and so are cut to it.
    const long long seconds = Config::getInt("FB_PERIODIC_REQUESTS_INTERVAL_SECS");
    return milliseconds(std::min<long long>(seconds * 1000, std::numeric_limits<int32_t>::max()));
}

void recordInvitations(const QStringList& fbIds)
{
    // The batch shares one date, and a repeated invitation overwrites the old one, which starts
    // that friend's wait again.
    const Date now = ServerDate::get();
    Cache::fbAppRequests.edit([&](auto& dates) {
        for (const QString& id : fbIds)
            dates[id] = now;
    });
}

void invitedFriends(const FriendsInvitedEvent& event)
{
    if (event.type == FriendsInvitedEventType::INVITATION)
        recordInvitations(event.sentTo);
}

Date lastDisplay()
{
    const OptionalDate last = Cache::lastPeriodicRequestsDisplayDate.get();
    // Without a stored date, the default one is saved and returned, so the wait is measured from
    // it.
    if (!last)
        Cache::lastPeriodicRequestsDisplayDate.put(Date());
    return last.value_or(Date());
}

void send(const QStringList& targets, int reward, const Callback& onSuccess, const Callback& onCancel,
          const Callback& onFailure)
{
    const auto n = static_cast<int>(targets.size());
    const auto onSent = [=](const QStringList& recipients) {
        // Analytics counts the friends asked for, but dates are written for the recipients that
        // the dialog reports. A friend left out keeps the old date and stays a target.
        Analytics::sentFBPeriodicRequests(n);
        recordInvitations(recipients);
        // A completed dialog pays, whatever it reports.
        GameData::earnCoinsForInvitations(reward);
        callIfSet(onSuccess);
    };
    const AppRequest request{
        .title = getLS("FB_APP_REQUEST_DEFAULT_TITLE"),
        .message = getLS("FB_APP_REQUEST_PERIODIC_REQUESTS", GameData::requirePlayer().name()),
        .to = targets,
    };
    Social::facebookAppRequest(request,
                               {onSent, onCancel, [onFailure](const Ref<BackendError>&) { callIfSet(onFailure); }});
    // Reported whatever becomes of the request, whereas the sent count above waits for its
    // success.
    Analytics::acceptedFBPeriodicRequests(n);
}

} // namespace

void FBPeriodicRequestsHandler::init()
{
    App::addEventListener(AppEvent::FRIENDS_INVITED, invitedFriends);
}

bool FBPeriodicRequestsHandler::canSendRequestTo(const QString& fbID)
{
    return !fbID.isEmpty() && Friends::getFbFriendWithId(fbID).isNull();
}

QStringList FBPeriodicRequestsHandler::targets()
{
    const Date now = ServerDate::get();
    QStringList ids;
    for (const auto& [id, date] : Cache::fbAppRequests.get()) {
        if (now - date >= interval() && canSendRequestTo(id))
            ids << id;
    }
    return ids;
}

bool FBPeriodicRequestsHandler::canShowPeriodicRequestsAlert()
{
    if (!GameData::isSignedIn() || !GameData::player->isFacebookPlayer() || !Social::hasFacebookSession())
        return false;
    // Rounded up, so a fraction of a second does not hold the pop-up back: with an interval of
    // 86,400 seconds, 86,399.2 already count as enough.
    const auto sinceDisplay = ceil<seconds>(ServerDate::get() - lastDisplay());
    return sinceDisplay >= duration_cast<seconds>(interval()) && !targets().isEmpty();
}

void FBPeriodicRequestsHandler::showPeriodicRequestsAlert(Callback onComplete)
{
    // Three names for one callback. They are references, but the `[=]` below copies the callback
    // itself, so it can still run after this method has returned.
    const Callback& onSuccess = onComplete;
    const Callback& onCancel = onComplete;
    const Callback& onFailure = onComplete;
    QStringList shuffled = targets();
    // The scheduler keeps a queued pop-up, whose friends may have started to play since.
    if (shuffled.isEmpty() || !GameData::isSignedIn()) {
        logger.info("Nobody to invite any more.");
        return callIfSet(onCancel);
    }
    runtime::Random::shuffle(shuffled);
    const int reward = Config::getInt("FB_PERIODIC_REQUEST_COINS_REWARD");
    FBPeriodicRequestsPanel::show(
        shuffled, reward, [=] { send(shuffled, reward, onSuccess, onCancel, onFailure); }, onCancel);
    // Stored on display and not on sending, so a cancelled pop-up also waits a full interval
    // before the next.
    Cache::lastPeriodicRequestsDisplayDate.put(ServerDate::get());
    Analytics::sawFBPeriodicRequestsAlert(static_cast<int>(shuffled.size()));
}

} // namespace brivio
