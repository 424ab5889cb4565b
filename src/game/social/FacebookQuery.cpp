/*
 * Sends one Graph request and repeats it until it can be settled. issue() starts the first
 * attempt, and onAnswer() either delivers the result or sorts the error by its code: wait and
 * repeat, log in again, renew the publish permission, or fail. The timer in clock_ serves both the
 * time-out and the waits, so it is purged before each new use. Every ending goes through
 * release().
 */
#include "game/social/FacebookQuery.h"

#include "game/data/GameData.h"
#include "game/settings/WebServices.h"
#include "platform/amf/Json.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/Timer.h"

namespace brivio {

using runtime::HttpRequest;

namespace {

const runtime::Logger logger{"FacebookQuery"};

constexpr auto TOKEN_VARIABLE = "access_token";

HttpRequest requestFor(const GraphCall& call, const runtime::HttpVariables& variables)
{
    const QString url = WebServices::graph() + call.path;
    switch (call.method) {
    case GraphMethod::POST: return HttpRequest::postForm(url, variables);
    case GraphMethod::DELETE: return HttpRequest::remove(url, variables);
    case GraphMethod::GET: break;
    }
    return HttpRequest::get(url, variables);
}

bool isSessionError(int code)
{
    // The three groups of codes do not overlap, so the order in which onGraphError() tests them
    // does not matter.
    return code == 10 || code == 102 || code == 190;
}

bool isPermissionError(int code)
{
    return code >= 200 && code <= 299;
}

bool isOverload(int code)
{
    return code == 1 || code == 2 || code == 4 || code == 17;
}

} // namespace

FacebookQuery::FacebookQuery(QString accessToken, GraphCall call, ResultCallback<amf::Value> onSuccess,
                             FailureCallback onFailure)
    : accessToken_(std::move(accessToken))
    , call_(std::move(call))
    , onSuccess_(std::move(onSuccess))
    , onFailure_(std::move(onFailure))
{
    // The token is added afresh in attempt(). One left in the parameters would be sent as well,
    // outlive a renewal and show up in the log line of issue().
    std::erase_if(call_.params, [](const auto& variable) { return variable.first == TOKEN_VARIABLE; });
}

void FacebookQuery::issue()
{
    // Needs an object already held by a shared pointer. It comes before the token check because
    // fail() hands this reference on.
    self_ = shared_from_this();
    if (accessToken_.isEmpty()) {
        logger.error("No access token !");
        return fail(make<BackendError>(BackendError::FB_INVALID_SESSION_TOKEN));
    }
    logger.info("{0} {1} {2}", requestFor(call_, {}).method, call_.path, runtime::encodeVariables(call_.params));
    attempt();
}

void FacebookQuery::attempt()
{
    exchange_.detach();
    clock_.purge();
    // A copy for each attempt: adding the token to call_.params would leave the old one there on a
    // repeat.
    runtime::HttpVariables variables = call_.params;
    variables.emplace_back(TOKEN_VARIABLE, accessToken_);
    exchange_ = runtime::HttpExchange::send(requestFor(call_, variables), this, &FacebookQuery::onAnswer);
    clock_.after(OVERLOAD_DELAY, &FacebookQuery::onTimeOut);
}

void FacebookQuery::onTimeOut()
{
    logger.info("Request timeout, restarting.");
    attempt();
}

void FacebookQuery::onAnswer(const runtime::HttpResponse& response)
{
    // Stops the time-out, which would otherwise repeat a request that has been answered.
    clock_.purge();
    if (!response.wasAnswered()) {
        logger.info("No connection, retrying.");
        clock_.after(WAIT_ON_NETWORK_ERROR, &FacebookQuery::attempt);
        return;
    }
    const amf::Value answer = amf::parseJson(response.body).value_or(amf::Value());
    if (answer.isNull())
        return fail(make<BackendError>(BackendError::FB_UNKNOWN_ERROR));
    // The error may sit at the top level or inside "body"; the first one found decides.
    for (const amf::Value& holder : {answer, answer["body"]}) {
        if (amf::entriesOf(holder).contains("error"))
            return onGraphError(holder["error"]);
    }
    release();
    callIfSet(onSuccess_, answer);
}

void FacebookQuery::onGraphError(const amf::Value& error)
{
    const int code = amf::integerOf(error["code"]);
    const int subcode = amf::integerOf(error["error_subcode"]);
    // The service may quote the token that it refuses.
    logger.warn("{0} {1}{2} : {3}", amf::textOf(error["type"]), code, subcode > 0 ? '/' + QString::number(subcode) : "",
                amf::textOf(error["message"]).replace(accessToken_, "***"));
    if (isSessionError(code)) {
        logInAgain();
    } else if (isPermissionError(code)) {
        renewPublishPermissions();
    } else if (isOverload(code)) {
        clock_.after(WAIT_ON_OVERLOAD, &FacebookQuery::attempt);
    } else {
        logger.error("Unknown Facebook error code.");
        fail(make<BackendError>(BackendError::FB_UNKNOWN_ERROR));
    }
}

void FacebookQuery::logInAgain()
{
    // The count is shared with renewPublishPermissions(). With a limit of 2, the first and second
    // renewals go ahead and the third need for one fails the query.
    if (++newTokens_ > MAX_NEW_TOKENS)
        return fail(make<BackendError>(BackendError::FB_INVALID_SESSION_TOKEN));
    logger.info("Re-authorising the user.");
    Facebook::closeSession(bind([this] {
        Facebook::openSessionWithReadPerms({
            .onSuccess = bind(&FacebookQuery::retryWithNewToken),
            .onCancel = bind([this] { onLoginRefused(nullptr); }),
            .onFailure = bind([this] { onLoginRefused(make<BackendError>(BackendError::FB_ANE_ERROR)); }),
        });
    }));
}

void FacebookQuery::onLoginRefused(const Ref<BackendError>& error)
{
    // Without a player the caller hears of the failure, with a null error after a cancelled login.
    // With one, the player is logged out and neither callback runs.
    if (!GameData::player)
        return fail(error);
    release();
    GameData::logout();
}

void FacebookQuery::renewPublishPermissions()
{
    // The counter comes last, so it goes up only when the call needs the permission and the player
    // is known to have granted it.
    if (!call_.requiresPublishPermissions || !Facebook::hasPublishPermissions() || ++newTokens_ > MAX_NEW_TOKENS) {
        logger.info("The permissions are not granted.");
        return fail();
    }
    logger.info("The token lacks a permission that the user has granted, asking again.");
    Facebook::requestPublishPermissions(bind(&FacebookQuery::retryWithNewToken), bind([this] { fail(); }));
}

void FacebookQuery::retryWithNewToken()
{
    accessToken_ = Facebook::accessToken();
    attempt();
}

void FacebookQuery::fail(const Ref<BackendError>& error)
{
    release();
    callIfSet(onFailure_, error);
}

// Ends the query's hold on itself. Callers still read onSuccess_ or onFailure_ afterwards, so the
// reference moves into a posted task instead of being dropped here.
void FacebookQuery::release()
{
    endLifetime();
    // The memory goes once the running callback has returned.
    runtime::post(runtime::forever(), [self = std::move(self_)] {});
}

} // namespace brivio
