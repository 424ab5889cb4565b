#pragma once

#include "game/assets/Sounds.h"
#include "game/social/SocialTypes.h"
#include "platform/runtime/Http.h"
#include "platform/vector/Markup.h"

#include <QImage>

namespace ui {
class Button;
}

namespace brivio {

/// What a share button offers. WhatsApp and e-mail are offered only when they have a handler.
struct ShareHandlers {
    Callback onShareWithFacebook;
    Callback onShareWithTwitter;
    Callback onShareWithWhatsApp;
    Callback onShareWithEmail;
};

struct SharedMessage {
    QString subject;
    /// Markup for an HTML message.
    vec::Text message;
    /// Null for none.
    QImage image;
    /// Where a tablet anchors the sheet.
    QPointF popOverPos;
};

/// The game's way to the social networks. A failure comes without an error when the player gave up.
class Social {
public:
    static constexpr auto FB_GENDER_MALE = "male";
    static constexpr auto FB_GENDER_FEMALE = "female";

    static void init();

    /// Signs in where needed, then loads the permissions and the profile.
    static void openFacebookSession(Callback onSuccess, FailureCallback onFailure);
    /// Does not call back where Facebook is not supported.
    static void closeFacebookSession(Callback onClosed);
    /// Whether or not it has expired.
    [[nodiscard]] static bool hasFacebookSession();

    // These are empty or null until a session is open.
    [[nodiscard]] static QString fbID();
    [[nodiscard]] static QString fbToken();
    [[nodiscard]] static Date fbTokenExpiry();
    [[nodiscard]] static amf::Value fbProfile();
    /// -1 when the birthday is not known.
    [[nodiscard]] static int getAge();
    [[nodiscard]] static OptionalDate getDateOfBirth();

    static void getFriendsFromFacebook(ResultCallback<GraphObjects> onSuccess, FailureCallback onFailure);
    static void getInvitableFriendsFromFacebook(ResultCallback<GraphObjects> onSuccess, FailureCallback onFailure);
    static void getUserFromFacebook(const QString& fbId, ResultCallback<amf::Value> onSuccess,
                                    FailureCallback onFailure);

    /// Skipped without a valid session and the permission to publish. OpenGraph has the game's stories.
    static void publishOpenGraphStory(const QString& action, const runtime::HttpVariables& parameters);
    /// Does nothing at all without a session.
    static void facebookAppRequest(const AppRequest& request, AppRequestCallbacks callbacks);
    static void sendFacebookInviteRequest(ResultCallback<QStringList> onSuccess);
    static void facebookFeed(const FeedPost& post, DialogCallbacks<> callbacks);
    /// Does not call back when the player refuses the sign-in or the permission that it needs.
    static void postPhoto(const QString& message, const QImage& photo, Callback onSuccess, FailureCallback onFailure);

    /// A blue button, unless a style is named, that lets the player pick a network when there is a choice.
    [[nodiscard]] static std::shared_ptr<ui::Button> getShareButton(ShareHandlers handlers, const QString& label,
                                                                    const QString& style = {},
                                                                    std::optional<SoundClass> sound = ButtonDefaultSnd);
    /// The system's share sheet. `onComplete` does not run when it is dismissed.
    static void share(const SharedMessage& content, Callback onComplete);
    [[nodiscard]] static bool canTweet();
    /// The image may be null. Does nothing at all without Twitter.
    static void tweet(const QString& message, const QImage& image, DialogCallbacks<> callbacks);
    static void sendWhatsAppMsg(const QString& message);
    static void sendEmail(const QString& subject, const vec::Markup& body, Callback onEmailSent = {});
};

} // namespace brivio
