#pragma once

#include "game/social/SocialTypes.h"
#include "platform/runtime/Http.h"

class QImage;

namespace kits {
class SocialKit;
}

namespace brivio {

enum class GraphMethod { GET, POST, DELETE };

struct GraphCall {
    /// Below the Graph address, sent as it is: pass an id from outside through runtime::percentEncoded.
    QString path;
    GraphMethod method = GraphMethod::GET;
    runtime::HttpVariables params;
    bool requiresPublishPermissions = false;
};

/// The player's Facebook session, with its permissions and profile. The token itself stays in the kit.
class Facebook {
public:
    static constexpr auto GRAPH_API_VERSION = "v2.2";

    /// Ends with a slash.
    [[nodiscard]] static QString graphUrl();

    static void init(kits::SocialKit& kit);
    [[nodiscard]] static bool isSupported();
    /// True when it is supported; otherwise it has reported FB_NOT_SUPPORTED.
    static bool failIfNotSupported(const FailureCallback& onFailure);

    [[nodiscard]] static bool hasSession();
    /// One that has not expired on the server's clock.
    [[nodiscard]] static bool hasValidSession();
    [[nodiscard]] static QString accessToken();
    /// The epoch for a token that does not expire.
    [[nodiscard]] static Date tokenExpiry();
    static void openSessionWithReadPerms(DialogCallbacks<> callbacks);
    /// Also forgets the profile and the permissions.
    static void closeSession(Callback onSuccess);

    static void loadPermissions(Callback onSuccess, FailureCallback onFailure);
    [[nodiscard]] static bool hasPublishPermissions();
    /// Answers whether the permission is held afterwards: a refusal is no failure.
    static void reauthorizeWithPublishPerms(ResultCallback<bool> onSuccess, FailureCallback onFailure);
    /// Takes the kit's word for it; a refusal is a failure.
    static void requestPublishPermissions(Callback onSuccess, FailureCallback onFailure);

    /// Also registers the account with the backend, when a player is signed in.
    static void loadProfile(Callback onSuccess, FailureCallback onFailure);
    /// Null until it is loaded.
    [[nodiscard]] static amf::Value profile();
    [[nodiscard]] static QString id();
    [[nodiscard]] static OptionalDate getBirthdayFromProfile();
    /// -1 without a birthday.
    [[nodiscard]] static int getAgeFromProfile();

    /// Needs a valid session. The call is repeated until it has an outcome; see FacebookQuery.
    static void graphQuery(GraphCall call, ResultCallback<amf::Value> onSuccess = {}, FailureCallback onFailure = {});
    static void loadProfileWithId(const QString& fbId, ResultCallback<amf::Value> onSuccess,
                                  FailureCallback onFailure = {});
    static void publishOpenGraphStory(const QString& action, const runtime::HttpVariables& parameters);
    // These three also try with an expired token, which the query then renews.
    static void getFriends(ResultCallback<GraphObjects> onSuccess, FailureCallback onFailure);
    static void getInvitableFriends(ResultCallback<GraphObjects> onSuccess, FailureCallback onFailure);
    static void getUser(const QString& userFbId, ResultCallback<amf::Value> onSuccess, FailureCallback onFailure);

    static void appRequest(const AppRequest& request, bool frictionless, AppRequestCallbacks callbacks);
    static void feed(const FeedPost& post, DialogCallbacks<> callbacks);
    static void postPhoto(const QString& message, const QImage& photo, Callback onComplete, FailureCallback onFailure);
};

} // namespace brivio
