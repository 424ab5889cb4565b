/*
 * Runs the player's Facebook session on top of one SocialKit, which init() must hand over first.
 * Dialogs go to the kit and answer by callback, while Graph calls become FacebookQuery objects.
 * Calls through graphQuery() need a session that is still valid; the friend lists and getUser() go
 * straight to a query, which can log in again. The profile and the granted permissions are
 * file-level state, filled by loading and cleared when the session is closed.
 */
#include "game/social/Facebook.h"

#include "game/App.h"
#include "game/backend/ServerDate.h"
#include "game/data/GameData.h"
#include "game/model/Player.h"
#include "game/service/UserService.h"
#include "game/settings/Deployment.h"
#include "game/settings/WebServices.h"
#include "game/social/FacebookQuery.h"
#include "game/social/KitOutcomes.h"
#include "platform/amf/Json.h"
#include "platform/runtime/Logger.h"

#include <QDateTime>
#include <set>

namespace brivio {

using amf::textOf;
using kits::SocialKit;
using Outcome = SocialKit::Outcome;
using Status = SocialKit::Status;

namespace {

const runtime::Logger logger{"Facebook"};

constexpr auto READ_PERMS = "email,user_birthday,user_friends";
// Also the entry looked up in the permission set, so it must stay a single name: a comma-separated
// list like READ_PERMS would match nothing that loadPermissions() stores.
constexpr auto PUBLISH_PERMS = "publish_actions";
constexpr auto APP_NAMESPACE = "marvit";

SocialKit* kit = nullptr;
bool _isSupported = false;
amf::Value _profile;
std::set<QString> permissions;

QString versioned(const QString& path)
{
    // The parentheses make a QString first; the bare version text plus a character would be
    // pointer arithmetic. "me" becomes "v2.2/me".
    return Facebook::GRAPH_API_VERSION + ('/' + path);
}

/// A session is open before its profile is loaded, and again without one after its token has been renewed.
QString ownPath(const QString& edge)
{
    return versioned((Facebook::id().isEmpty() ? "me" : runtime::percentEncoded(Facebook::id())) + '/' + edge);
}

void issue(GraphCall call, ResultCallback<amf::Value> onSuccess, FailureCallback onFailure)
{
    // The pointer made here is dropped at once; the query lives on through its own reference,
    // taken in issue().
    make<FacebookQuery>(Facebook::accessToken(), std::move(call), std::move(onSuccess), std::move(onFailure))->issue();
}

void loadList(const QString& path, ResultCallback<GraphObjects> onSuccess, FailureCallback onFailure)
{
    const auto onAnswer = [onSuccess = std::move(onSuccess)](const amf::Value& answer) {
        GraphObjects objects;
        std::ranges::transform(amf::itemsOf(answer["data"]), back_inserter(objects), amf::entriesOf);
        callIfSet(onSuccess, objects);
    };
    issue({path}, onAnswer, std::move(onFailure));
}

// The kit's refusal code does not settle the error by itself, so the message decides, in either
// case of letters: "User Cancelled" gives FB_INVALID_PERMS, a refusal without "cancel" gives
// FB_TOKEN_EXPIRED.
int loginErrorCode(const Outcome& outcome)
{
    if (outcome.errorCode == SocialKit::ERROR_LOGIN_REFUSED) {
        return outcome.errorMessage.contains("cancel", Qt::CaseInsensitive) ? BackendError::FB_INVALID_PERMS
                                                                            : BackendError::FB_TOKEN_EXPIRED;
    }
    return outcome.errorCode == SocialKit::ERROR_APP_TURNED_OFF ? BackendError::FB_APP_TURNED_OFF
                                                                : BackendError::FB_ANE_ERROR;
}

// Reads "to[0]", "to[1]" and so on until a number is absent: with 0, 1 and 3 present, two ids come
// back. A key that is not found as it stands is looked up percent-encoded, as "to%5B0%5D".
QStringList recipientsOf(const Outcome& outcome)
{
    QStringList ids;
    while (true) {
        const QString key = QString("to[%1]").arg(ids.size());
        const auto found = outcome.data.find(outcome.data.contains(key) ? key : runtime::percentEncoded(key));
        if (found == outcome.data.end())
            return ids;
        ids << found->second;
    }
}

// Takes the id from the stored profile, so _profile must be set before this runs.
void registerWithBackend()
{
    UserService::registerFacebookInfo(Facebook::id(), Facebook::accessToken(), Facebook::tokenExpiry(),
                                      [](bool isNewLink) {
                                          if (isNewLink)
                                              App::dispatchEventWith(AppEvent::SOCIAL_LINKED);
                                      });
}

// Uses the local time zone, as startOfDay() does in getBirthdayFromProfile(), so a birthday comes
// back as the same calendar day.
QDate localDay(Date date)
{
    return QDateTime::fromMSecsSinceEpoch(date.time_since_epoch().count()).date();
}

} // namespace

QString Facebook::graphUrl()
{
    return WebServices::graph();
}

void Facebook::init(SocialKit& socialKit)
{
    kit = &socialKit;
    _isSupported = kit->features.facebook;
    if (!_isSupported)
        return logger.warn("Facebook is not supported on this platform !");
    kit->initFacebook(Deployment::current().facebookAppId, WebServices::graph());
    logger.info("Facebook initialized.");
}

bool Facebook::isSupported()
{
    return _isSupported;
}

bool Facebook::failIfNotSupported(const FailureCallback& onFailure)
{
    if (_isSupported)
        return true;
    logger.warn("Facebook is not available.");
    callIfSet(onFailure, make<BackendError>(BackendError::FB_NOT_SUPPORTED));
    return false;
}

bool Facebook::hasSession()
{
    return kit && kit->isAuthenticated();
}

bool Facebook::hasValidSession()
{
    // An expiry of 0 means that the token does not run out. It needs its own test because
    // tokenExpiry() turns it into the epoch, which would look long past. hasSession() goes first,
    // since it also ensures that kit is not null.
    return hasSession() && (kit->accessExpiry() == 0 || tokenExpiry() > ServerDate::get());
}

QString Facebook::accessToken()
{
    return kit ? kit->accessToken() : QString();
}

Date Facebook::tokenExpiry()
{
    return Date(runtime::fromSeconds(kit ? kit->accessExpiry() / 1000 : 0));
}

void Facebook::openSessionWithReadPerms(DialogCallbacks<> callbacks)
{
    if (!failIfNotSupported(callbacks.onFailure))
        return;
    logger.info("Opening a session with the permissions {0}", READ_PERMS);
    kit->login(READ_PERMS, [callbacks = std::move(callbacks)](const Outcome& outcome) {
        // Failures are kept from reportingTo(), which would pass on a null error; here they get a
        // code from loginErrorCode().
        if (outcome.status != Status::Failed)
            return reportingTo(callbacks)(outcome);
        logger.warn("Login failed : {0} {1}", outcome.errorCode, outcome.errorMessage);
        callIfSet(callbacks.onFailure, make<BackendError>(loginErrorCode(outcome)));
    });
}

void Facebook::closeSession(Callback onSuccess)
{
    const auto forget = [onSuccess = std::move(onSuccess)] {
        _profile = {};
        permissions.clear();
        callIfSet(onSuccess);
    };
    // With a session, the state is forgotten once the kit reports the logout as finished; without
    // one, at once. onSuccess runs after that, so a login started from it does not meet the old
    // profile.
    if (hasSession())
        kit->logout(reportingTo({forget}));
    else
        forget();
}

void Facebook::loadPermissions(Callback onSuccess, FailureCallback onFailure)
{
    const auto store = [](const amf::Value& answer) {
        // Starts from an empty set, so that a permission withdrawn since the last load does not
        // linger.
        permissions.clear();
        for (const amf::Value& entry : amf::itemsOf(answer["data"])) {
            if (textOf(entry["status"]) == "granted")
                permissions.insert(textOf(entry["permission"]));
        }
    };
    graphQuery({'/' + versioned("me/permissions")}, storingThen(store, std::move(onSuccess)), std::move(onFailure));
}

bool Facebook::hasPublishPermissions()
{
    return permissions.contains(PUBLISH_PERMS);
}

void Facebook::reauthorizeWithPublishPerms(ResultCallback<bool> onSuccess, FailureCallback onFailure)
{
    if (!failIfNotSupported(onFailure))
        return;
    // A finished dialog does not prove that the permission was given, so the list is loaded again
    // and the answer read from it. A cancelled dialog or a refused login answers false; other
    // outcomes report FB_ANE_ERROR.
    kit->requestPublishPermissions(PUBLISH_PERMS, [=](const Outcome& outcome) {
        if (outcome.status == Status::Finished)
            loadPermissions([onSuccess] { callIfSet(onSuccess, hasPublishPermissions()); }, onFailure);
        else if (outcome.isUserCancelled || outcome.errorCode == SocialKit::ERROR_LOGIN_REFUSED)
            callIfSet(onSuccess, false);
        else
            callIfSet(onFailure, make<BackendError>(BackendError::FB_ANE_ERROR));
    });
}

void Facebook::requestPublishPermissions(Callback onSuccess, FailureCallback onFailure)
{
    if (!failIfNotSupported(onFailure))
        return;
    kit->requestPublishPermissions(PUBLISH_PERMS, [=](const Outcome& outcome) {
        if (outcome.status != Status::Finished)
            return callIfSet(onFailure, nullptr);
        // Recorded without a Graph call, so a FacebookQuery that waits for this does not set off a
        // second query.
        permissions.insert(PUBLISH_PERMS);
        callIfSet(onSuccess);
    });
}

void Facebook::loadProfile(Callback onSuccess, FailureCallback onFailure)
{
    const auto store = [](const amf::Value& answer) {
        _profile = answer;
        if (GameData::isSignedIn())
            registerWithBackend();
    };
    graphQuery({versioned("me")}, storingThen(store, std::move(onSuccess)), [onFailure](const auto& error) {
        logger.warn("Could not load the profile : {0}", error);
        callIfSet(onFailure, error);
    });
}

amf::Value Facebook::profile()
{
    return _profile;
}

QString Facebook::id()
{
    return textOf(_profile["id"]);
}

OptionalDate Facebook::getBirthdayFromProfile()
{
    // Expects month/day/year: "03/25/1990" becomes 25 March 1990. Without a year, "03/25" has only
    // two pieces and yields nothing. A piece that is no number turns into 0, which makes the date
    // invalid.
    const QStringList pieces = textOf(_profile["birthday"]).split('/');
    if (!GameData::player || !GameData::player->isFacebookPlayer() || pieces.size() != 3)
        return std::nullopt;
    const QDate day(pieces[2].toInt(), pieces[0].toInt(), pieces[1].toInt());
    return day.isValid() ? OptionalDate(Millis(day.startOfDay().toMSecsSinceEpoch())) : std::nullopt;
}

int Facebook::getAgeFromProfile()
{
    const OptionalDate birthday = getBirthdayFromProfile();
    if (!birthday)
        return -1;
    const QDate born = localDay(*birthday);
    const QDate today = localDay(ServerDate::get());
    // Pairs compare the month first, then the day. For a birth on 25 March 1990 and today 10 March
    // 2020, (3, 25) > (3, 10) takes one off 30 and gives 29; on 25 March the pairs are equal and
    // the age is 30.
    const bool isStillToCome = std::pair(born.month(), born.day()) > std::pair(today.month(), today.day());
    return today.year() - born.year() - (isStillToCome ? 1 : 0);
}

void Facebook::graphQuery(GraphCall call, ResultCallback<amf::Value> onSuccess, FailureCallback onFailure)
{
    if (hasValidSession())
        return issue(std::move(call), std::move(onSuccess), std::move(onFailure));
    logger.error("Facebook.graphQuery() needs a valid session !");
    callIfSet(onFailure, make<BackendError>(BackendError::FB_INVALID_SESSION_TOKEN));
}

void Facebook::loadProfileWithId(const QString& fbId, ResultCallback<amf::Value> onSuccess, FailureCallback onFailure)
{
    graphQuery({versioned(runtime::percentEncoded(fbId))}, std::move(onSuccess), std::move(onFailure));
}

void Facebook::publishOpenGraphStory(const QString& action, const runtime::HttpVariables& parameters)
{
    // The final flag lets the query ask again for the publish permission when the service refuses
    // the story. The outcome is only logged, so the caller does not learn of it.
    graphQuery(
        {versioned("me/") + APP_NAMESPACE + ':' + action, GraphMethod::POST, parameters, true},
        [action](const amf::Value&) { logger.info("Published the story '{0}'.", action); },
        [action](const auto& error) { logger.warn("Could not publish the story '{0}' : {1}", action, error); });
}

void Facebook::getFriends(ResultCallback<GraphObjects> onSuccess, FailureCallback onFailure)
{
    loadList(ownPath("friends?fields=installed,first_name,last_name&limit=1000&"), std::move(onSuccess),
             std::move(onFailure));
}

void Facebook::getInvitableFriends(ResultCallback<GraphObjects> onSuccess, FailureCallback onFailure)
{
    loadList(ownPath("invitable_friends?"), std::move(onSuccess), std::move(onFailure));
}

// Requests the same path as loadProfileWithId(), but without its session check: an expired token
// is sent and may be renewed, and an empty one makes the query fail with FB_INVALID_SESSION_TOKEN.
void Facebook::getUser(const QString& userFbId, ResultCallback<amf::Value> onSuccess, FailureCallback onFailure)
{
    issue({versioned(runtime::percentEncoded(userFbId))}, std::move(onSuccess), std::move(onFailure));
}

void Facebook::appRequest(const AppRequest& request, bool frictionless, AppRequestCallbacks callbacks)
{
    if (!failIfNotSupported(callbacks.onFailure))
        return;
    logger.info("App request (frictionless : {0}) to [{1}] but not [{2}] : {3}, {4}, {5}", frictionless,
                request.to.join(','), request.excludeIDs.join(','), request.title, request.message, request.data);
    const SocialKit::Request dialog{request.message,    request.title, request.data,       request.to,
                                    request.excludeIDs, frictionless,  request.actionType, request.objectId};
    kit->showRequestDialog(dialog, [callbacks = std::move(callbacks)](const Outcome& outcome) {
        // Capturing by reference holds because the callback is used up on the next line, while
        // outcome still exists. The recipients are read only for a finished dialog.
        const auto onSent = [&] { callIfSet(callbacks.onSuccess, recipientsOf(outcome)); };
        reportingTo({onSent, callbacks.onCancel, callbacks.onFailure})(outcome);
    });
}

void Facebook::feed(const FeedPost& post, DialogCallbacks<> callbacks)
{
    if (!failIfNotSupported(callbacks.onFailure))
        return;
    SocialKit::Feed dialog{post.name, post.caption, post.description, post.link, post.picture, post.extraParams};
    dialog.extraParams.emplace("app_id", Deployment::current().facebookAppId);
    kit->showFeedDialog(dialog, reportingTo(std::move(callbacks)));
}

void Facebook::postPhoto(const QString& message, const QImage& photo, Callback onComplete, FailureCallback onFailure)
{
    if (!failIfNotSupported(onFailure))
        return;
    logger.info("Posting a photo of {0} x {1} : {2}", photo.width(), photo.height(), message);
    // No onCancel is given, so a cancelled post calls neither callback.
    kit->postPhoto(message, photo,
                   reportingTo({.onSuccess = std::move(onComplete), .onFailure = std::move(onFailure)}));
}

} // namespace brivio
