/*
 * Answers the extension's named functions with requests to the nearby service and reports the
 * results as status events, named after the operation with ".Success" or ".Failure". Requests pass
 * through ask(), which needs the user's id, so roamly_setUser has to come first. The overlay takes
 * two steps: openOverlay() fetches the users and sends them out for vetting, then the application
 * calls roamly_didValidateUsersList, and showOverlay() offers those who remain.
 */
#include "platform/kits/NearbyService.h"

#include "platform/amf/Json.h"
#include "platform/kits/KitDialog.h"

namespace kits {

using amf::Array;
using amf::textOf;
using display::make;
using runtime::HttpRequest;

namespace {

constexpr Phrase SERVICE{"Nearby players", "Joueurs à proximité"};
constexpr Phrase CLOSE{"Close", "Fermer"};
constexpr auto OVERLAY = "OpenOverlay";

// Compares ids as text and gives a null value when nobody matches, which callers test with
// isNull().
amf::Value userWithId(const Array& users, const QString& id)
{
    const auto found = std::ranges::find(users, id, [](const amf::Value& user) { return textOf(user["id"]); });
    return found == users.end() ? amf::Value() : *found;
}

void showNotice(const QString& title, const QString& message)
{
    make<KitDialog>(SERVICE, title, message)->open({CLOSE, [] {}});
}

} // namespace

NearbyService::NearbyService()
{
    accept({"roamly_handleOpenUrl"});
    define("roamly_isCompatible", [] { return true; });
    // The id is the second argument; the first is not read.
    define("roamly_setUser", [this](const Array& arguments) { userId_ = textOf(arguments.at(1)); });
    define("roamly_openOverlay", [this] { openOverlay(); });
    // These are the ids to leave out, not those to keep.
    define("roamly_didValidateUsersList", [this](const Array& ids) { showOverlay(amf::itemsOf(ids.at(0))); });
    define("roamly_getAvailableUsers", [this] { list("GetAvailableUsers", "users"); });
    define("roamly_getAcquaintance", [this] { list("GetAcquaintances", "acquaintances"); });
    define("roamly_postAcquaintanceEvent", [this](const Array& id) { postAcquaintance(textOf(id.at(0))); });
    define("roamly_isAcquaintance", [this](const Array& id) { testAcquaintance(textOf(id.at(0))); });
    define("roamly_openUserProfile", [this](const Array& id) { openProfile(textOf(id.at(0))); });
}

HttpRequest NearbyService::listing(const QString& path) const
{
    return HttpRequest::get(address + path, {{"user", userId_}});
}

void NearbyService::ask(const QString& operation, const HttpRequest& request, Users onUsers)
{
    // Without an id no request is sent, and the operation fails at once.
    if (userId_.isEmpty())
        return fail(operation, "RMSErrorInitEmptyUserId");
    runtime::HttpExchange::send(request, this, [=, this](const runtime::HttpResponse& response) {
        // A successful answer whose body does not parse is passed on as an empty value, not
        // reported as a failure.
        if (response.isSuccess())
            onUsers(amf::itemsOf(amf::parseJson(response.body).value_or(amf::Value())));
        else if (response.status == 404)
            fail(operation, "RMSErrorUserDoeNotExist");
        else
            fail(operation, response.wasAnswered() ? "RMSErrorWebservice" : "RMSErrorNetwork", response.error);
    });
}

void NearbyService::fail(const QString& operation, const QString& status, const QString& message)
{
    // The overlay has no failure event: the person sees a notice instead.
    if (operation == OVERLAY)
        showNotice(SERVICE, Phrase{"The service cannot be reached.", "Le service est injoignable."});
    else
        dispatchStatus(operation + ".Failure", amf::toJson(amf::Map{{"status", status}, {"message", message}}));
}

void NearbyService::list(const QString& operation, const QString& path)
{
    ask(operation, listing(path),
        [=, this](const Array& users) { dispatchStatus(operation + ".Success", amf::toJson(users)); });
}

void NearbyService::openOverlay()
{
    ask(OVERLAY, listing("users"), [this](const Array& users) {
        // Stored before the event goes out, so the application's reply finds the list.
        candidates_ = users;
        dispatchStatus("ValidateUsersList", amf::toJson(users));
    });
}

void NearbyService::showOverlay(const Array& excludedIds)
{
    // A reply with no overlay pending is ignored. The exchange below empties the list, so a second
    // reply to the same request shows nothing either.
    if (!candidates_)
        return;
    Array users = *std::exchange(candidates_, std::nullopt);
    // With users 1, 2 and 3 and an excluded id of 2, the dialog offers 1 and 3.
    std::erase_if(users, [&](const amf::Value& user) { return std::ranges::count(excludedIds, user["id"]) > 0; });
    if (users.empty()) {
        return showNotice(Phrase{"Nobody new around", "Personne de nouveau par ici"},
                          Phrase{"People who play on your game server show up here.",
                                 "Les personnes qui jouent sur ton serveur apparaissent ici."});
    }
    const auto dialog = make<KitDialog>(SERVICE, Phrase{"Pick an opponent", "Choisis un adversaire"},
                                        Phrase{"They play on your game server.", "Ils jouent sur ton serveur."});
    // Each choice captures its own copy of the user, since the array is gone by the time a row is
    // tapped. The chosen id travels as the level of the event.
    for (const amf::Value& user : users)
        dialog->addChoice(
            {textOf(user["nickname"]), bind([=, this] { dispatchStatus("ShouldStartNewGame", textOf(user["id"])); })});
    dialog->open({CLOSE, [] {}});
}

void NearbyService::postAcquaintance(const QString& friendId)
{
    const auto request = HttpRequest::postForm(address + "acquaintances", {{"user", userId_}, {"friend", friendId}});
    // The returned list is not used. Success is dispatched first, then the request to refresh the
    // acquaintances.
    ask("PostAcquaintanceEvent", request, [this](const Array&) {
        dispatchStatus("PostAcquaintanceEvent.Success");
        dispatchStatus("NeedAcquaintancesRefresh");
    });
}

void NearbyService::testAcquaintance(const QString& friendId)
{
    ask("IsAcquaintance", listing("acquaintances"), [=, this](const Array& users) {
        // A person missing from the list is a successful answer of "false"; only a failed request
        // gives a failure.
        dispatchStatus("IsAcquaintance.Success", userWithId(users, friendId).isNull() ? "false" : "true");
    });
}

void NearbyService::openProfile(const QString& friendId)
{
    ask("OpenUserProfile", listing("acquaintances"), [=, this](const Array& users) {
        const amf::Value user = userWithId(users, friendId);
        // Only acquaintances have a profile to show, so anyone else fails with the same status as
        // a 404 answer.
        if (user.isNull())
            return fail("OpenUserProfile", "RMSErrorUserDoeNotExist");
        showNotice(textOf(user["nickname"]),
                   Phrase{"You met on this game server.", "Vous vous êtes croisés sur ce serveur."});
        dispatchStatus("OpenUserProfile.Success");
    });
}

} // namespace kits
