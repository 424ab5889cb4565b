#pragma once

#include "game/social/Facebook.h"
#include "platform/display/Animator.h"

namespace brivio {

/// One Graph call, kept alive through network failures, slow answers, throttling and session trouble until it has one
/// outcome, or has signed the player out.
class FacebookQuery : public runtime::Owner, public std::enable_shared_from_this<FacebookQuery> {
public:
    // Seconds.
    static constexpr double OVERLOAD_DELAY = 3;
    static constexpr double WAIT_ON_NETWORK_ERROR = 1;
    static constexpr double WAIT_ON_OVERLOAD = 0.5;
    /// Each new token takes a dialog, so a service that refuses them all must not bring it up for ever.
    static constexpr int MAX_NEW_TOKENS = 2;

    FacebookQuery(QString accessToken, GraphCall call, ResultCallback<amf::Value> onSuccess, FailureCallback onFailure);

    /// The query owns itself from here to its outcome.
    void issue();

private:
    void attempt();
    void onTimeOut();
    void onAnswer(const runtime::HttpResponse& response);
    void onGraphError(const amf::Value& error);
    void logInAgain();
    void onLoginRefused(const Ref<BackendError>& error);
    void renewPublishPermissions();
    void retryWithNewToken();
    void fail(const Ref<BackendError>& error = {});
    void release();

    QString accessToken_;
    GraphCall call_;
    ResultCallback<amf::Value> onSuccess_;
    FailureCallback onFailure_;
    runtime::HttpExchange exchange_;
    display::Animator clock_{this};
    int newTokens_ = 0;
    std::shared_ptr<FacebookQuery> self_;
};

} // namespace brivio
