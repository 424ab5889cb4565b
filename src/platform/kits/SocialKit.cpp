/*
 * Signs in, asks for permissions and sends requests, each as a chain of callbacks that ends in the
 * caller's Done. An operation first lets playScript() answer from the scripted outcomes; otherwise
 * it shows a dialog, calls the service through ask(), or both. ask() passes a usable answer to the
 * next step and turns a failure into an outcome for Done. The session from setSession() is shared
 * by all of them, since ask() adds its token to every call.
 */
#include "platform/kits/SocialKit.h"

#include "platform/amf/Json.h"
#include "platform/kits/KitDialog.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/Timer.h"

// The session and the requests, which go through the social service. SocialKitComposers.cpp has the rest.

namespace kits {

using amf::textOf;
using display::make;
using runtime::HttpRequest;

namespace {

constexpr Phrase SERVICE{"Social network", "Réseau social"};
constexpr Phrase SEND{"Send", "Envoyer"};
constexpr bool GET = false;
constexpr bool POST = true;

runtime::LocalStore& sessionStore()
{
    return runtime::LocalStore::open("kits/social");
}

// The action holds its own copy of done, because it runs after the method that opened the dialog
// has returned.
KitDialog::Action cancelling(const SocialKit::Done& done)
{
    return {CANCEL, [done] { done({.status = SocialKit::Status::Cancelled}); }};
}

} // namespace

SocialKit::SocialKit()
{
    // Decided once, when instance() is first called. A later change of Device::current() does not
    // alter it.
    features.systemFacebook = features.systemTwitter = runtime::Device::current().kind == runtime::DeviceKind::Ios;
}

SocialKit& SocialKit::instance()
{
    static SocialKit kit;
    return kit;
}

// Comes before any operation that asks the service, as ask() builds every address and form from
// these fields. An expiry that is not a number reads as 0, which stands for a token that does not
// expire.
void SocialKit::initFacebook(const QString& appId, const QString& graphUrl)
{
    appId_ = appId;
    graphUrl_ = graphUrl;
    accessToken_ = textOf(sessionStore().get("token"));
    accessExpiry_ = textOf(sessionStore().get("expiry")).toDouble();
}

void SocialKit::setSession(const QString& accessToken, double expiry)
{
    accessToken_ = accessToken;
    accessExpiry_ = expiry;
    // The list belongs to the previous session; under the new one each recipient has to be
    // confirmed again.
    frictionlessRecipients_.clear();
    sessionStore().data() = {{"token", accessToken}, {"expiry", expiry}};
    // A failed save costs only the next launch its session: the fields above are already set for
    // this one.
    if (!sessionStore().flush() && logCallback)
        logCallback("The session could not be saved.");
}

void SocialKit::login(const QString& permissions, Done onOutcome)
{
    waitingForLogin_.push_back(std::move(onOutcome));
    // A sign-in is already under way and will answer this caller too. The permissions sent are
    // those of the first call.
    if (waitingForLogin_.size() > 1)
        return;
    const Done done = [this](const Outcome& outcome) {
        // Copied because operator[] needs a map that is not const. A missing key reads as empty
        // text, so a scripted success without data leaves the user signed out.
        if (auto session = outcome.data; outcome.status == Status::Finished)
            setSession(session["access_token"], session["expires_at"].toDouble());
        // The list is emptied before the callbacks run. One that calls login() again then starts a
        // new sign-in and is not taken for a latecomer to this one.
        for (const Done& each : std::exchange(waitingForLogin_, {}))
            runtime::guarded([&] { each(outcome); });
    };
    if (playScript(done))
        return;
    ask(GET, "local/accounts", {}, done,
        [=, this](const amf::Value& answer) { pickAccount(amf::itemsOf(answer["data"]), permissions, done); });
}

void SocialKit::pickAccount(const amf::Array& accounts, const QString& permissions, const Done& done)
{
    // Runs when an account is chosen. It ends in the shared callback of login(), which stores the
    // token before any caller hears of it.
    const auto signIn = [=, this](const QString& id) {
        ask(POST, "local/login", {{"account", id}, {"permissions", permissions}}, done, [=](const auto& session) {
            done({.data = {{"access_token", textOf(session["access_token"])},
                           {"expires_at", textOf(session["expires_at"])}}});
        });
    };
    const auto dialog = make<KitDialog>(
        SERVICE, Phrase{"Pick an account", "Choisis un compte"},
        Phrase{"These made-up people live on your game server. No real account is involved.",
               "Ces personnes fictives vivent sur ton serveur de jeu. Aucun vrai compte n’est utilisé."});
    for (const amf::Value& account : accounts)
        dialog->addChoice({textOf(account["name"]), std::bind_front(signIn, textOf(account["id"]))},
                          pictureUrl(account));
    dialog->open(cancelling(done));
}

void SocialKit::requestPublishPermissions(const QString& permissions, Done done)
{
    if (playScript(done))
        return;
    const auto dialog = make<KitDialog>(SERVICE, Phrase{"Post on your behalf?", "Publier en ton nom ?"},
                                        Phrase{"The game would like to tell your friends about your wins.",
                                               "Le jeu aimerait parler de tes victoires à tes amis."});
    dialog->addButton(
        {Phrase{"Allow", "Autoriser"}, [=, this] {
             // An empty outcome means Finished, the default status.
             ask(POST, "me/permissions", {{"permissions", permissions}}, done, [done](const auto&) { done({}); });
         }});
    // Refusing here is a failure marked as the user's own, unlike the other dialogs, whose closing
    // button gives Cancelled.
    dialog->open(
        {Phrase{"Not now", "Plus tard"}, [done] { done({.status = Status::Failed, .isUserCancelled = true}); }});
}

void SocialKit::logout(Done done)
{
    // The session is gone as soon as logout() returns, although done runs later. Saving the empty
    // token keeps the next launch signed out as well.
    setSession({}, 0);
    report(done, {});
}

// Without recipients the user picks them. With recipients the dialog is skipped only if the
// request is frictionless and every one is known: for "a" and "b" with only "a" known, the user
// still confirms. The empty list is tested first because all_of() is true for it.
void SocialKit::showRequestDialog(const Request& request, Done done)
{
    if (playScript(done))
        return;
    const auto isKnown = [this](const QString& id) { return frictionlessRecipients_.contains(id); };
    if (request.to.isEmpty()) {
        ask(GET, "local/friends", {}, done,
            [=, this](const amf::Value& answer) { pickRecipients(amf::itemsOf(answer["data"]), request, done); });
    } else if (request.frictionless && std::ranges::all_of(request.to, isKnown)) {
        sendRequest(request, done);
    } else {
        confirmRequest(request, done);
    }
}

void SocialKit::pickRecipients(const amf::Array& accounts, const Request& request, const Done& done)
{
    // One copy shared by all the tick handlers and the send button, so that the button sees what
    // was ticked. The caller's request stays as it was.
    const auto addressed = std::make_shared<Request>(request);
    const auto dialog = make<KitDialog>(SERVICE, request.title, request.message);
    for (const amf::Value& account : accounts) {
        const QString id = textOf(account["id"]);
        if (request.excludeIds.contains(id))
            continue;
        dialog->addOption(textOf(account["name"]), pictureUrl(account), [addressed, id](bool isTicked) {
            // Removing first keeps an id from being listed twice. The ids end up in the order of
            // ticking: tick A, tick B, untick A, tick A gives B, A.
            addressed->to.removeAll(id);
            if (isTicked)
                addressed->to.append(id);
        });
    }
    dialog->addButton({SEND, [=, this] { sendRequest(*addressed, done); }});
    dialog->open(cancelling(done));
}

void SocialKit::confirmRequest(const Request& request, const Done& done)
{
    const auto dialog = make<KitDialog>(SERVICE, request.title, request.message);
    dialog->addButton({SEND, [=, this] { sendRequest(request, done); }});
    dialog->open(cancelling(done));
}

void SocialKit::sendRequest(const Request& request, const Done& done)
{
    const runtime::HttpVariables variables{
        {"to", request.to.join(',')},        {"message", request.message},    {"data", request.data},
        {"action_type", request.actionType}, {"object_id", request.objectId},
    };
    ask(POST, "me/apprequests", variables, done, [=, this](const amf::Value& answer) {
        Outcome outcome;
        // The recipients are those the service names in its answer, not those asked for. They are
        // remembered even if this request was not frictionless.
        for (const amf::Value& recipient : amf::itemsOf(answer["to"])) {
            // The size before the insertion is the index, so the first recipient is "to[0]". The
            // map sorts keys as text, which puts "to[10]" before "to[2]".
            outcome.data.emplace(QString("to[%1]").arg(outcome.data.size()), textOf(recipient));
            frictionlessRecipients_.append(textOf(recipient));
        }
        done(outcome);
    });
}

// Takes one outcome from the front of the queue and returns true if it did; the caller must then
// stop, as done is already spoken for.
bool SocialKit::playScript(const Done& done)
{
    if (scripted_.empty())
        return false;
    // Copied into the posted call before pop_front() destroys it.
    report(done, scripted_.front());
    scripted_.pop_front();
    return true;
}

void SocialKit::report(const Done& done, const Outcome& outcome)
{
    // Posting keeps the promise that a Done never runs inside the call it was given to.
    runtime::post(this, [done, outcome] { done(outcome); });
}

// The path is appended as it is, hence the slash at the end of graphUrl_. The token is the one
// held at the time of the call.
void SocialKit::ask(bool posts, const QString& path, runtime::HttpVariables variables, const Done& done,
                    Answer onAnswer)
{
    variables.insert(variables.end(), {{"app_id", appId_}, {"access_token", accessToken_}});
    const auto request = (posts ? HttpRequest::postForm : HttpRequest::get)(graphUrl_ + path, variables);
    runtime::HttpExchange::send(request, this, [done, onAnswer](const runtime::HttpResponse& response) {
        // A body that is not JSON becomes null and counts as a failure even when the status is a
        // success.
        const amf::Value answer = amf::parseJson(response.body).value_or(amf::Value());
        if (response.isSuccess() && !answer.isNull())
            return onAnswer(answer);
        // The message is the service's own if it answered, otherwise the error of the connection.
        // The code is the same for both.
        done({
            .status = Status::Failed,
            .errorCode = ERROR_SERVICE_UNREACHABLE,
            .errorMessage = response.wasAnswered() ? textOf(answer["error"]["message"]) : response.error,
        });
    });
}

QString SocialKit::pictureUrl(const amf::Value& account) const
{
    return graphUrl_ + runtime::percentEncoded(textOf(account["id"])) + "/picture?width=160&height=160";
}

} // namespace kits
