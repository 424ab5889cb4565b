/*
 * Answers a game client's questions about people nearby, though no position is involved. One path
 * lists the newest other players; the other lists a player's stored acquaintances or, on POST,
 * links two players.
 */
#include "server/Context.h"
#include "server/store/Accounts.h"
#include "server/web/Answers.h"
#include "server/web/WebServices.h"

namespace brivio::server {

namespace {

// Ordering by id after the date keeps the list stable when several players share a creation time.
constexpr auto newestOtherPeople = R"(
    SELECT id FROM players WHERE house_skill IS NULL AND username IS NOT NULL AND id != ?
    ORDER BY created_at DESC, id LIMIT 20)";
constexpr auto acquaintances = "SELECT other_id FROM acquaintances WHERE player_id = ?";

// Works with either query above because each takes the user's id as its single parameter and
// yields one column of ids.
Response listUsers(Context& context, const char* selection, const QString& userId)
{
    amf::Array users;
    for (const QString& id : context.database.column<QString>(selection, userId)) {
        const QString username = accounts::load(context, id).username.value_or("");
        users.emplace_back(amf::Map{{"id", id}, {"name", username}, {"nickname", username}, {"distance", "0 m"}});
    }
    return jsonAnswer(users);
}

Response introduce(Context& context, const QString& userId, const QString& friendId)
{
    // Both players must exist and differ, or nothing is stored.
    if (!accounts::find(context, userId) || !accounts::find(context, friendId) || userId == friendId)
        return Response::notFound();
    // Stores the pair in both directions, so that each player finds the other with a lookup on
    // player_id alone.
    context.database.run("INSERT OR IGNORE INTO acquaintances VALUES (?1, ?2), (?2, ?1)", userId, friendId);
    return jsonAnswer(true);
}

} // namespace

Response answerNearby(Context& context, const Request& request)
{
    const QString path = pathBelowService(request).join('/');
    const QString userId = request.variable("user");
    if (path == "users")
        return listUsers(context, newestOtherPeople, userId);
    if (path != "acquaintances")
        return Response::notFound();
    return request.method == "POST" ? introduce(context, userId, request.variable("friend"))
                                    : listUsers(context, acquaintances, userId);
}

} // namespace brivio::server
