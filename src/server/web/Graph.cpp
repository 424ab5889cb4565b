/*
 * Serves a social network's graph interface from the accounts in the content and the sessions,
 * permissions, requests and stories kept by `social`. answerGraph() splits the path into a node
 * and an edge, answer() picks the first endpoint that fits, and that endpoint's function builds
 * the JSON value from the Query. Query turns tokens and ids into accounts and throws a GraphError
 * when it can't; the functions throw the same type for refusals of their own. answerGraph()
 * catches them all in one place and makes the error answer.
 */
#include "platform/runtime/Http.h"
#include "server/Context.h"
#include "server/store/Accounts.h"
#include "server/web/Answers.h"
#include "server/web/SocialNetwork.h"
#include "server/web/WebServices.h"

#include <QRegularExpression>

namespace brivio::server {

using amf::Array;
using amf::Map;
using amf::Value;

namespace {

// Thrown as it is. It does not derive from std::exception, so only a handler for this type, or a
// catch-all, receives it.
struct GraphError {
    int code;
    const char* message;
};

constexpr GraphError unknownObject{100, "There is no such object."};
constexpr GraphError invalidToken{190, "The access token is not valid, or has expired."};
constexpr GraphError notPermitted{200, "The user has not given that permission."};

/// A path is a node and, optionally, an edge of it.
struct Query {
    Context& context;
    const Request& request;
    QString node;
    QString edge;

    [[nodiscard]] const SocialAccount& caller() const
    {
        // A missing, unknown or expired token has no holder, so any function that calls this
        // demands a valid one.
        const SocialAccount* holder = social::holderOf(context, request.variable("access_token"));
        return holder ? *holder : throw invalidToken;
    }

    [[nodiscard]] const SocialAccount& account(const QString& id) const
    {
        // "me" stands for the holder of the token and so needs a valid one; any other id is looked
        // up without it.
        const SocialAccount* found = id == "me" ? &caller() : social::findAccount(context, id);
        return found ? *found : throw unknownObject;
    }

    /// The node, which must be the caller's own.
    [[nodiscard]] const SocialAccount& self() const
    {
        // Accounts are compared by address, which relies on both lookups returning the same object
        // for the same account.
        return &caller() == &account(node) ? caller() : throw notPermitted;
    }

    [[nodiscard]] QStringList list(const QString& variable) const
    {
        // Empty parts are dropped: "a,,b" gives a and b, and a missing variable gives an empty
        // list.
        return request.variable(variable).split(',', Qt::SkipEmptyParts);
    }
};

template<class List, class Describe>
Value listOf(const List& items, Describe describe)
{
    // No items still give a "data" field, with an empty array.
    Array data;
    std::ranges::transform(items, back_inserter(data), describe);
    return Map{{"data", data}};
}

Map publicProfile(const SocialAccount& account)
{
    return {
        {"id", account.id},
        {"name", account.name()},
        {"first_name", account.firstName},
        {"last_name", account.lastName},
        {"gender", account.gender},
    };
}

enum class Friends { All, Playing, NotPlaying };

std::vector<SocialAccount> friendsOf(const Query& query, const SocialAccount& account, Friends which)
{
    // Everyone in the content is a friend of everyone else. The result holds copies, so these
    // accounts can't be compared by address as Query and profile() do; compare their ids instead.
    return filtered(query.context.content.standIns.socialAccounts, [&](const SocialAccount& other) {
        const bool isPlaying = accounts::findBySocialId(query.context, other.id).has_value();
        // For Playing the right side is true and keeps those who have a game account; for
        // NotPlaying it is false and keeps those who have none.
        return other.id != account.id && (which == Friends::All || isPlaying == (which == Friends::Playing));
    });
}

Value listAccounts(const Query& query)
{
    return listOf(query.context.content.standIns.socialAccounts, publicProfile);
}

Value listAllFriends(const Query& query)
{
    return listOf(friendsOf(query, query.caller(), Friends::All), publicProfile);
}

Value signIn(const Query& query)
{
    // An unknown account throws here, before any permission is granted or session opened.
    const QString id = query.account(query.request.variable("account")).id;
    social::grant(query.context, id, query.list("permissions"));
    const social::Session session = social::openSession(query.context, id);
    return Map{{"access_token", session.token},
               {"expires_at", QString::number(session.expiresAt.time_since_epoch().count())}};
}

Value profile(const Query& query)
{
    // Asked for first, so that even another account's public profile requires a valid token.
    const SocialAccount& caller = query.caller();
    Map fields = publicProfile(query.account(query.node));
    // Email and birthday are added only when the profile is the caller's own.
    if (&query.account(query.node) == &caller)
        fields.insert({{"email", caller.email}, {"birthday", caller.birthday}});
    return fields;
}

Value permissions(const Query& query)
{
    // Only granted permissions are listed, hence the fixed status.
    return listOf(social::permissionsOf(query.context, query.self().id), [](const QString& name) {
        return Map{{"permission", name}, {"status", "granted"}};
    });
}

Value grantPermissions(const Query& query)
{
    social::grant(query.context, query.self().id, query.list("permissions"));
    return true;
}

Value playingFriends(const Query& query)
{
    return listOf(friendsOf(query, query.self(), Friends::Playing), [](const SocialAccount& account) {
        Map fields = publicProfile(account);
        // True for all of them, as the filter has left only friends who play.
        fields["installed"] = true;
        return fields;
    });
}

Value invitableFriends(const Query& query)
{
    return listOf(friendsOf(query, query.self(), Friends::NotPlaying), [&](const SocialAccount& account) {
        // The address leads back to this service, where answer() draws the "picture" edge.
        const Map picture{{"url", query.request.origin + "/graph/" + account.id + "/picture"}};
        return Map{{"id", account.id}, {"name", account.name()}, {"picture", Map{{"data", picture}}}};
    });
}

Value inbox(const Query& query)
{
    return listOf(social::inboxOf(query.context, query.self().id), [](const social::AppRequest& request) {
        Map fields{{"id", request.id}, {"from", Map{{"id", request.senderId}}}, {"message", request.message}};
        // Empty optional fields are left out rather than sent as empty text.
        if (!request.data.isEmpty())
            fields["data"] = request.data;
        if (!request.actionType.isEmpty())
            fields["action_type"] = request.actionType;
        return fields;
    });
}

/// Answers those of the recipients who exist.
Value sendRequests(const Query& query)
{
    const Request& form = query.request;
    const QStringList to = query.list("to");
    Array recipients;
    // Goes through the friends rather than the given ids, so unknown ids, the sender's own and
    // repeats drop out: "b,b,x" with only b known sends one request and answers [b].
    for (const SocialAccount& each : friendsOf(query, query.self(), Friends::All)) {
        if (!to.contains(each.id))
            continue;
        social::send(query.context,
                     {{},
                      query.self().id,
                      each.id,
                      form.variable("message"),
                      form.variable("data"),
                      form.variable("action_type")});
        recipients.emplace_back(each.id);
    }
    return Map{{"to", recipients}};
}

Value removeRequest(const Query& query)
{
    // Here the node is the id of a request, not of an account. It is sought in the caller's inbox
    // alone, so a request to someone else counts as unknown.
    return social::removeFromInbox(query.context, query.caller().id, query.node) ? true : throw unknownObject;
}

Value publishStory(const Query& query)
{
    // Checked before anything is stored. The caller must own the node and have granted this
    // permission.
    if (std::ranges::count(social::permissionsOf(query.context, query.self().id), "publish_actions") == 0)
        throw notPermitted;
    runtime::HttpVariables object = runtime::decodeVariables(query.request.body);
    // The token came with the form but is no part of the story, which stories() later gives out
    // with all its fields.
    std::erase_if(object, [](const auto& variable) { return variable.first == "access_token"; });
    return Map{{"id", social::publish(query.context, query.self().id, {query.edge, runtime::encodeVariables(object)})}};
}

Value stories(const Query& query)
{
    return listOf(social::storiesOf(query.context, query.self().id), [](const social::Story& story) {
        // Undoes the encoding that publishStory() applied before storing.
        const runtime::HttpVariables object = runtime::decodeVariables(story.object);
        return Map{{"action", story.action}, {"object", Map(object.begin(), object.end())}};
    });
}

// One row of the table below, where the first row that fits wins. "local/friends" must therefore
// stand before ".+/friends", which matches it too.
struct Endpoint {
    const char* method;
    /// A regular expression for "node/edge".
    const char* path;
    Value (*answer)(const Query&);
};

// The "local" node serves the dialogs of the stand-in kit.
constexpr Endpoint endpoints[] = {
    {"GET", "local/accounts", listAccounts},
    {"GET", "local/friends", listAllFriends},
    {"POST", "local/login", signIn},
    {"GET", ".+/", profile},
    {"DELETE", ".+/", removeRequest},
    {"GET", ".+/permissions", permissions},
    {"POST", ".+/permissions", grantPermissions},
    {"GET", ".+/friends", playingFriends},
    {"GET", ".+/invitable_friends", invitableFriends},
    {"GET", ".+/apprequests", inbox},
    {"POST", ".+/apprequests", sendRequests},
    {"GET", ".+/stories", stories},
    {"POST", ".+/\\w+:\\w+", publishStory},
};

Response answer(const Query& query)
{
    const Request& request = query.request;
    // Handled ahead of the table because it answers with a PNG file, while every endpoint there
    // gives JSON.
    if (query.edge == "picture")
        return pictureAnswer(query.account(query.node).portrait, request.variable("width").toInt(),
                             request.variable("height").toInt());
    for (const Endpoint& endpoint : endpoints) {
        // The pattern must fit the whole text, so "me/friends/x" does not pass for "me/friends". A
        // node without an edge becomes "me/", which fits ".+/".
        const QRegularExpression path(QRegularExpression::anchoredPattern(endpoint.path));
        if (request.method != endpoint.method || !path.match(query.node + '/' + query.edge).hasMatch())
            continue;
        Value value;
        // Reads go beside the others, and take the writers' lock only should they change something after all.
        const auto work = [&] { value = endpoint.answer(query); };
        // Compared as a string_view, since == on two C strings would compare their addresses.
        if (std::string_view(endpoint.method) == "GET")
            query.context.database.readMostly(work);
        else
            query.context.database.transact(work);
        return jsonAnswer(value);
    }
    // A path or method that no endpoint takes gets the same error as an unknown object.
    throw unknownObject;
}

} // namespace

Response answerGraph(Context& context, const Request& request)
{
    QStringList path = pathBelowService(request);
    // The version is optional: "/graph/v2.2/me/friends" and "/graph/me/friends" both give the node
    // "me" and the edge "friends". value(0) allows for an empty path, where it returns an empty
    // string.
    if (path.value(0) == "v2.2")
        path.removeFirst();
    try {
        return answer({context, request, path.value(0), path.mid(1).join('/')});
    } catch (const GraphError& error) {
        // Every GraphError has status 400, so clients tell them apart by the code in the body.
        return jsonAnswer(Map{{"error", Map{{"code", error.code}, {"type", "GraphError"}, {"message", error.message}}}},
                          400);
    }
}

} // namespace brivio::server
