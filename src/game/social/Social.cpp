/*
 * Routes the game's social calls to Facebook, Twitter, the native kit or a URL, and turns some of
 * the answers into app events. Social::init() has to run first: it installs the Facebook functions
 * in SocialNetwork and sets the kit pointer that the composer, share sheet and mail code use. Many
 * Facebook calls start with failIfNotSupported(), which takes the failure callback and returns
 * false to stop the call. Signing in and posting a photo are chains of callbacks, where each step
 * starts the next one.
 */
#include "game/social/Social.h"

#include "game/App.h"
#include "game/AppParams.h"
#include "game/backend/Config.h"
#include "game/data/Friends.h"
#include "game/data/GameData.h"
#include "game/data/SocialNetwork.h"
#include "game/device/Device.h"
#include "game/event/AppEvent.h"
#include "game/localization/getLS.h"
#include "game/model/Player.h"
#include "game/service/AppService.h"
#include "game/social/Facebook.h"
#include "game/social/KitOutcomes.h"
#include "game/social/OpenGraph.h"
#include "game/social/Twitter.h"
#include "platform/amf/Json.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/UrlOpener.h"
#include "platform/vector/Bitmap.h"
#include "platform/vector/TextMarkup.h"

namespace brivio {

using kits::SocialKit;

namespace {

const runtime::Logger logger{"Social"};

/// Null where it is not supported.
SocialKit* kit = nullptr;

// A refusal still runs `next`, only without the event, so a sign-in goes on to the profile even
// when the player does not let the game publish.
void askToPublish(const Callback& next, const FailureCallback& onFailure)
{
    if (Facebook::hasPublishPermissions())
        return next();
    const auto onAnswer = [next](bool isGranted) {
        if (isGranted)
            App::dispatchEventWith(AppEvent::SOCIAL_PERMISSIONS_ACCEPTED, false);
        next();
    };
    Facebook::reauthorizeWithPublishPerms(onAnswer, onFailure);
}

/// A picture that cannot be loaded is left out.
void openSystemComposer(const FeedPost& post, const DialogCallbacks<>& callbacks)
{
    // Captures copies of the post and the callbacks, because the picture may arrive after this
    // function has returned.
    const auto open = [=](const QImage& picture) {
        logger.info("Opening the system's composer : {0} {1}", post.systemFlowMessage, post.link);
        kit->showSystemComposer(post.systemFlowMessage, picture, post.link, reportingTo(callbacks));
    };
    if (post.picture.isEmpty())
        return open({});
    runtime::HttpExchange::send(
        runtime::HttpRequest::get(post.picture), runtime::forever(),
        [open](const auto& response) { open(vec::decodePicture(response.body).value_or(QImage())); });
}

/// Gets the session and the permission that a photo needs, trying for each of them once.
struct PhotoPost {
    QString message;
    QImage photo;
    Callback onSuccess;
    FailureCallback onFailure;
    // Set before *this is copied into the callback, so the copy that runs next knows that this
    // step has been tried.
    bool hasOpenedSession = false;
    bool hasAskedPermission = false;

    // Each run looks at the state afresh and takes one step. Without a session, the first run
    // opens one, the second asks for the permission if it is still missing, and the last one
    // posts. A player who refused to publish during the sign-in is therefore asked once more here.
    void operator()()
    {
        if (!Facebook::hasValidSession()) {
            // The exchange returns the old value: false on the first try, which starts the
            // sign-in, and true on the second, which falls through to the failure below.
            if (!std::exchange(hasOpenedSession, true))
                return Social::openFacebookSession(*this, {});
        } else if (!Facebook::hasPublishPermissions()) {
            if (!std::exchange(hasAskedPermission, true))
                return Facebook::requestPublishPermissions(*this, {});
        } else {
            return Facebook::postPhoto(message, photo, onSuccess, onFailure);
        }
        // Reached when a step reported success but the session or the permission is still missing.
        // The null error marks this as giving up.
        callIfSet(onFailure, nullptr);
    }
};

} // namespace

void Social::init()
{
    // Installed before the support check, so SocialNetwork has its functions even where there is
    // no kit.
    SocialNetwork::install({
        .hasSession = hasFacebookSession,
        .closeSession = closeFacebookSession,
        .getInvitableFriends = getInvitableFriendsFromFacebook,
        .getFriends = getFriendsFromFacebook,
        .enterCup = OpenGraph::enter,
    });
    // Returning here leaves `kit` null and Facebook and Twitter without their init(), which is why
    // share() and sendEmail() test the pointer.
    if (!SocialKit::instance().features.kit)
        return logger.warn("The social-network kit is not supported on this platform.");
    kit = &SocialKit::instance();
    kit->logCallback = [](const QString& line) { logger.info("{0}", line); };
    Facebook::init(*kit);
    Twitter::init(*kit);
}

void Social::openFacebookSession(Callback onSuccess, FailureCallback onFailure)
{
    if (!Facebook::failIfNotSupported(onFailure))
        return;
    const auto loadProfile = [=] { Facebook::loadProfile(onSuccess, onFailure); };
    // A valid session skips both the sign-in and the question about publishing; only the
    // permissions and the profile are loaded.
    if (Facebook::hasValidSession())
        return Facebook::loadPermissions(loadProfile, onFailure);

    // The permissions are loaded before askToPublish(), which checks them to decide whether to
    // ask. The profile comes last, and loading it is what leads to onSuccess.
    const auto onOpened = [=] {
        App::dispatchEventWith(AppEvent::SOCIAL_PERMISSIONS_ACCEPTED, true);
        Facebook::loadPermissions([=] { askToPublish(loadProfile, onFailure); }, onFailure);
    };
    Facebook::openSessionWithReadPerms({onOpened, [onFailure] { callIfSet(onFailure, nullptr); }, onFailure});
}

void Social::closeFacebookSession(Callback onClosed)
{
    if (Facebook::isSupported())
        Facebook::closeSession(std::move(onClosed));
}

bool Social::hasFacebookSession()
{
    return Facebook::isSupported() && Facebook::hasSession();
}

QString Social::fbID()
{
    return Facebook::id();
}

QString Social::fbToken()
{
    return Facebook::accessToken();
}

Date Social::fbTokenExpiry()
{
    return Facebook::tokenExpiry();
}

amf::Value Social::fbProfile()
{
    return Facebook::profile();
}

int Social::getAge()
{
    return Facebook::getAgeFromProfile();
}

OptionalDate Social::getDateOfBirth()
{
    return Facebook::getBirthdayFromProfile();
}

void Social::getFriendsFromFacebook(ResultCallback<GraphObjects> onSuccess, FailureCallback onFailure)
{
    // The check uses onFailure before it is moved, so the move must stay behind it.
    if (Facebook::failIfNotSupported(onFailure))
        Facebook::getFriends(std::move(onSuccess), std::move(onFailure));
}

void Social::getInvitableFriendsFromFacebook(ResultCallback<GraphObjects> onSuccess, FailureCallback onFailure)
{
    if (Facebook::failIfNotSupported(onFailure))
        Facebook::getInvitableFriends(std::move(onSuccess), std::move(onFailure));
}

void Social::getUserFromFacebook(const QString& fbId, ResultCallback<amf::Value> onSuccess, FailureCallback onFailure)
{
    if (Facebook::failIfNotSupported(onFailure))
        Facebook::getUser(fbId, std::move(onSuccess), std::move(onFailure));
}

void Social::publishOpenGraphStory(const QString& action, const runtime::HttpVariables& parameters)
{
    if (!Facebook::isSupported() || !Facebook::hasValidSession())
        return;
    if (Facebook::hasPublishPermissions())
        Facebook::publishOpenGraphStory(action, parameters);
    else
        logger.info("Cannot publish the story '{0}' without the permission.", action);
}

void Social::facebookAppRequest(const AppRequest& request, AppRequestCallbacks callbacks)
{
    // The support check comes first so that it can still use onFailure; a missing session then
    // ends the call without any callback.
    if (Facebook::failIfNotSupported(callbacks.onFailure) && Facebook::hasSession())
        Facebook::appRequest(request, true, std::move(callbacks));
}

void Social::sendFacebookInviteRequest(ResultCallback<QStringList> onSuccess)
{
    // `to` stays empty, so the player picks the recipients, and the loop below excludes those who
    // are already in the friends list.
    AppRequest invitation{
        .title = getLS("FB_APP_REQUEST_DEFAULT_TITLE"),
        .message = getLS("SOCIAL_MY_USERNAME_IS", GameData::requirePlayer().uniqueUsername),
    };
    for (const amf::Value player : Friends::fbFriends())
        invitation.excludeIDs << amf::textOf(player["id"]);

    const auto onSent = [onSuccess = std::move(onSuccess)](const QStringList& ids) {
        logger.info("Invited {0} friends.", ids.size());
        AppService::invitedFriends(ids);
        App::dispatchEventWith(AppEvent::FRIENDS_INVITED, {ids, FriendsInvitedEventType::INVITATION});
        callIfSet(onSuccess, ids);
    };
    // Only onSuccess is filled in, so a cancelled or failed invitation is not reported to the
    // caller.
    facebookAppRequest(invitation, {onSent});
}

void Social::facebookFeed(const FeedPost& post, DialogCallbacks<> callbacks)
{
    if (!Facebook::failIfNotSupported(callbacks.onFailure))
        return;
    // Wrapped before openDialog copies the callbacks, so that every route below raises FEED_POSTED
    // ahead of the caller's own callback. The capture keeps the old onSuccess, which this
    // assignment replaces.
    callbacks.onSuccess = [onSuccess = callbacks.onSuccess] {
        App::dispatchEventWith(AppEvent::FEED_POSTED);
        callIfSet(onSuccess);
    };
    const auto openDialog = [=] { Facebook::feed(post, callbacks); };
    // iOS with system Facebook gets the composer. Otherwise iOS, or any device with a session,
    // opens the dialog at once, and the rest sign in first and open it from the success callback.
    if (Device::isIos() && kit->features.systemFacebook)
        openSystemComposer(post, callbacks);
    else if (Device::isIos() || Facebook::hasSession())
        openDialog();
    else
        Facebook::openSessionWithReadPerms({openDialog, callbacks.onCancel, callbacks.onFailure});
}

void Social::postPhoto(const QString& message, const QImage& photo, Callback onSuccess, FailureCallback onFailure)
{
    // The temporary may go at once, since the steps that wait for an answer hold copies of it.
    if (Facebook::failIfNotSupported(onFailure))
        PhotoPost{message, photo, std::move(onSuccess), std::move(onFailure)}();
}

void Social::share(const SharedMessage& content, Callback onComplete)
{
    if (kit && kit->features.shareSheet)
        return kit->showShareSheet(content.subject, content.message, content.image, reportingTo({onComplete}));
    const QString message = vec::plainText(content.message, {});
    // The text serves twice: as the caption in the feed dialog and as the message in the system's
    // composer. The image is not passed on.
    const FeedPost post{
        .link = Config::getString(AppParams::APP_URL),
        .name = content.subject,
        .caption = message,
        .systemFlowMessage = message,
    };
    // Success, cancellation and failure all lead to onComplete on this route, and the error is
    // dropped.
    facebookFeed(post, {onComplete, onComplete, [onComplete](const auto&) { callIfSet(onComplete); }});
}

bool Social::canTweet()
{
    return Twitter::isAvailable();
}

void Social::tweet(const QString& message, const QImage& image, DialogCallbacks<> callbacks)
{
    Twitter::tweet(message, image, std::move(callbacks));
}

void Social::sendWhatsAppMsg(const QString& message)
{
    logger.info("Sending a WhatsApp message : {0}", message);
    // Encoding keeps a character such as & in the message from ending the text parameter early.
    runtime::UrlOpener::open("whatsapp://send?text=" + runtime::percentEncoded(message));
}

void Social::sendEmail(const QString& subject, const vec::Markup& body, Callback onEmailSent)
{
    // Without the kit, onEmailSent never runs.
    if (!kit)
        return;
    logger.info("Composing an e-mail : {0} {1}", subject, body.source());
    kit->showMailComposer(subject, "", body, reportingTo({std::move(onEmailSent)}));
}

} // namespace brivio
