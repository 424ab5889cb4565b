/*
 * Passes the game's requests to the native extension and turns the statuses it sends back into
 * callbacks and events. An operation goes through ask(), which files its callbacks under the
 * operation's name; onStatus() later finds them by the prefix of the status code and answer()
 * settles them. Statuses that belong to no request become events for the listeners. init() must
 * come first, since it stores the key and creates the context on which the operations depend.
 */
#include "game/roamly/Roamly.h"

#include "game/settings/WebServices.h"
#include "platform/amf/Convert.h"
#include "platform/amf/Json.h"
#include "platform/kits/NearbyService.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Lifecycle.h"

namespace brivio {

using kits::ExtensionContext;

namespace {

/// A call that waits for the status named after its operation.
struct Call {
    // Must be set, because answer() calls it unchecked; the builders below wrap the caller's
    // callback, which may itself be empty. onFailure may be empty.
    ResultCallback<QString> onSuccess;
    Roamly::OnFailure onFailure;
};

// Filled by the first init() even on an unsupported platform, so there too a second init() throws
// and isCompatible() returns false instead of throwing.
OptionalText key;
bool isDebug = false;
// Null until init() creates it on a supported platform. The operations test it and return early,
// so their callbacks are neither stored nor run without it.
std::shared_ptr<ExtensionContext> context;
/// Statuses name no call, so one answers all the calls of its operation.
std::map<QString, std::vector<Call>> waiting;

bool manufacturerHas(const char* name)
{
    return runtime::Device::current().manufacturer.contains(name);
}

/// Nothing unless the text is a JSON array.
std::optional<RoamlyUsers> parseUsers(const QString& json)
{
    const auto list = amf::parseJson(json.toUtf8());
    if (!list || !list->isList())
        return std::nullopt;
    RoamlyUsers users;
    std::ranges::transform(list->asList(), back_inserter(users), RoamlyUser::fromObject);
    return users;
}

// For a success, `level` is the payload, handed on as text for the call to interpret; for a
// failure it is the JSON of the error.
void answer(const QString& operation, bool isSuccess, const QString& level)
{
    // The waiting calls are swapped out before the first callback runs. A callback that asks for
    // the same operation again therefore starts a new list, and does not alter the one being
    // walked or get the old answer.
    for (const Call& call : std::exchange(waiting[operation], {})) {
        if (isSuccess) {
            call.onSuccess(level);
            continue;
        }
        const RoamlyError error = RoamlyError::fromJson(level);
        Roamly::log(operation + " failed :", error);
        callIfSet(call.onFailure, error);
    }
}

void onStatus(const ExtensionContext::Status& status)
{
    const auto& [code, level] = status;
    if (code == "Log")
        return Roamly::log(level);
    // "GetAcquaintances.Success" gives the operation "GetAcquaintances", the very key under which
    // ask() filed the call. Names passed to ask() must match these prefixes, or the callbacks stay
    // waiting.
    if (code.endsWith(".Success") || code.endsWith(".Failure"))
        return answer(code.section('.', 0, 0), code.endsWith(".Success"), level);

    Roamly::log(code, level);
    const runtime::EventDispatcher& events = Roamly::events();
    if (code == "NeedAcquaintancesRefresh")
        events.dispatchEventWith(Roamly::NEED_ACQUAINTANCES_REFRESH);
    else if (code == "NeedAvailableUsersRefresh")
        events.dispatchEventWith(Roamly::NEED_AVAILABLE_USERS_REFRESH);
    else if (code == "ValidateUsersList")
        events.dispatchEventWith(Roamly::VALIDATE_USERS_LIST, {parseUsers(level).value_or(RoamlyUsers())});
    else if (code == "ShouldStartNewGame")
        events.dispatchEventWith(Roamly::SHOULD_START_NEW_GAME, {level});
}

void onInvoke(const QStringList& arguments)
{
    if (manufacturerHas("iOS") && arguments.size() >= 2 && !arguments[0].isNull() && !arguments[1].isNull())
        context->call("roamly_handleOpenUrl", {arguments[0], arguments[1]});
}

void ask(const QString& operation, const QString& function, const amf::Array& arguments, Call call)
{
    if (!context)
        return;
    Roamly::log(operation, amf::Value(arguments));
    // Filed before the native call, so that a status raised during that call already finds its
    // callbacks.
    waiting[operation].push_back(std::move(call));
    context->call(function, arguments);
}

Call listing(ResultCallback<RoamlyUsers> onSuccess, const Roamly::OnFailure& onFailure)
{
    // A success whose payload is not a JSON array is reported to the caller as a failure; an empty
    // array is a valid answer with no users.
    const auto onList = [onSuccess = std::move(onSuccess), onFailure](const QString& json) {
        const auto users = parseUsers(json);
        if (!users)
            return callIfSet(onFailure, RoamlyError{RoamlyError::UNKNOWN_ERROR, "The answer is not a list of users."});
        Roamly::log("Users :", users->size());
        callIfSet(onSuccess, *users);
    };
    return {onList, onFailure};
}

// For operations whose success carries nothing of interest: the status text is dropped and the
// caller is only told that it worked.
Call acknowledged(Callback onSuccess, Roamly::OnFailure onFailure)
{
    return {[onSuccess = std::move(onSuccess)](const QString&) { callIfSet(onSuccess); }, std::move(onFailure)};
}

} // namespace

runtime::EventDispatcher& Roamly::events()
{
    // Created on first use, so listeners can be added before init().
    static runtime::EventDispatcher dispatcher;
    return dispatcher;
}

void Roamly::init(const QString& secretKey, bool debug)
{
    if (key)
        throw Error("Roamly extension already initialized");
    key = secretKey;
    isDebug = debug;
    if (!isSupported())
        return log("Unsupported platform. All calls will be ignored.");

    kits::NearbyService::address = WebServices::nearbyPlayers();
    context = ExtensionContext::create(ExtensionContext::NEARBY_PLAYERS);
    if (!context)
        return;
    context->addEventListener(ExtensionContext::STATUS, runtime::forever(), onStatus);
    runtime::Lifecycle::events().addEventListener(runtime::Lifecycle::INVOKE, runtime::forever(), onInvoke);
    log("Extension initialized. Debug :", debug);
}

bool Roamly::isSupported()
{
    return manufacturerHas("iOS") || manufacturerHas("Android");
}

bool Roamly::isCompatible()
{
    if (!key)
        throw Error("Roamly is not initialized!");
    // Without a context the answer is false and the native side is not asked.
    return context && context->call("roamly_isCompatible") == amf::Value(true);
}

void Roamly::setUser(const QString& userId, const OptionalText& userNickname, const OptionalText& userPhotoURL)
{
    if (!context)
        return;
    // The key can be dereferenced here because init() stores it before it creates the context.
    context->call("roamly_setUser", {*key, userId, amf::toValue(userNickname), amf::toValue(userPhotoURL), isDebug});
    log("User set :", userId, userNickname);
}

void Roamly::openOverlay()
{
    if (!context)
        return;
    log("Opening the overlay.");
    context->call("roamly_openOverlay");
}

void Roamly::didValidateUsersList(const QStringList& usersToExcludeIds)
{
    if (!context)
        return;
    log("Users validated, excluding :", usersToExcludeIds.join(','));
    context->call("roamly_didValidateUsersList", {amf::toValue(usersToExcludeIds)});
}

void Roamly::getAvailableUsers(ResultCallback<RoamlyUsers> onSuccess, OnFailure onFailure)
{
    ask("GetAvailableUsers", "roamly_getAvailableUsers", {}, listing(std::move(onSuccess), onFailure));
}

void Roamly::getAcquaintances(ResultCallback<RoamlyUsers> onSuccess, OnFailure onFailure)
{
    // The plural operation name is what the status carries, the singular one is the native
    // function. The two are independent, so neither can be derived from the other.
    ask("GetAcquaintances", "roamly_getAcquaintance", {}, listing(std::move(onSuccess), onFailure));
}

void Roamly::postAcquaintanceEvent(const QString& friendId, Callback onSuccess, OnFailure onFailure)
{
    ask("PostAcquaintanceEvent", "roamly_postAcquaintanceEvent", {friendId},
        acknowledged(std::move(onSuccess), std::move(onFailure)));
}

void Roamly::isAcquaintance(const QString& friendId, ResultCallback<bool> onSuccess, OnFailure onFailure)
{
    const auto onAnswer = [onSuccess = std::move(onSuccess)](const QString& level) {
        // Only the exact text "true" counts as yes. Any other payload is delivered as false
        // through onSuccess, not as a failure.
        callIfSet(onSuccess, level == "true");
    };
    ask("IsAcquaintance", "roamly_isAcquaintance", {friendId}, {onAnswer, std::move(onFailure)});
}

void Roamly::openUserProfile(const QString& friendId, Callback onSuccess, OnFailure onFailure)
{
    ask("OpenUserProfile", "roamly_openUserProfile", {friendId},
        acknowledged(std::move(onSuccess), std::move(onFailure)));
}

} // namespace brivio
