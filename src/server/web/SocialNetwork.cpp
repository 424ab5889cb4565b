/*
 * Keeps the state of a small social network in the database: sessions, granted permissions,
 * requests between accounts, and stories. The accounts themselves come from the server's content,
 * and the tables refer to them by id. A login starts with openSession(), whose token holderOf()
 * and vouchFor() later turn back into an account.
 */
#include "server/web/SocialNetwork.h"

#include "server/Context.h"
#include "server/Secrets.h"
#include "server/db/Table.h"

namespace brivio::server::social {

namespace {

constexpr std::chrono::days sessionLength{60};
constexpr int idBytes = 8;

const Table<AppRequest> requests{"social_requests",
                                 "id",
                                 {
                                     {"id", &AppRequest::id},
                                     {"sender_id", &AppRequest::senderId},
                                     {"recipient_id", &AppRequest::recipientId},
                                     {"message", &AppRequest::message},
                                     {"data", &AppRequest::data},
                                     {"action_type", &AppRequest::actionType},
                                 }};

// Maps only the two columns that a Story holds. The row's id and account have no field, which is
// why publish() writes its own INSERT.
const Table<Story> stories{"social_stories", "id", {{"action", &Story::action}, {"object", &Story::object}}};

} // namespace

// The pointer leads into the content's own list, so callers must not delete it.
const SocialAccount* findAccount(const Context& context, const QString& id)
{
    const auto& accounts = context.content.standIns.socialAccounts;
    const auto found = std::ranges::find(accounts, id, &SocialAccount::id);
    return found == accounts.end() ? nullptr : &*found;
}

Session openSession(Context& context, const QString& accountId)
{
    Session session{secrets::newToken(), context.now() + sessionLength};
    // Clears expired sessions of all accounts whenever a new one opens, which keeps the table from
    // growing without end.
    context.database.run("DELETE FROM social_sessions WHERE expires_at <= ?", context.now());
    // Only a hash of the token is stored; the token itself exists just in the returned Session and
    // cannot be read back later.
    context.database.run("INSERT INTO social_sessions VALUES (?, ?, ?)", secrets::tokenHash(session.token), accountId,
                         session.expiresAt);
    return session;
}

const SocialAccount* holderOf(Context& context, const QString& token)
{
    // Checks the expiry again, since a session can lapse long before the next login clears it. One
    // that expires exactly now is already invalid, in line with the <= of the cleanup.
    const auto id = context.database.value<QString>(
        "SELECT account_id FROM social_sessions WHERE token_hash = ? AND expires_at > ?", secrets::tokenHash(token),
        context.now());
    return id ? findAccount(context, *id) : nullptr;
}

std::optional<QString> vouchFor(Context& context, const QString& accountId, const QString& token)
{
    const SocialAccount* holder = holderOf(context, token);
    // A valid token is not enough: it has to belong to the account that the caller claims.
    return holder && holder->id == accountId ? std::optional(holder->name()) : std::nullopt;
}

void grant(Context& context, const QString& accountId, const QStringList& permissions)
{
    for (const QString& permission : permissions)
        context.database.run("INSERT OR IGNORE INTO social_permissions VALUES (?, ?)", accountId, permission);
}

std::vector<QString> permissionsOf(Context& context, const QString& accountId)
{
    return context.database.column<QString>("SELECT name FROM social_permissions WHERE account_id = ?", accountId);
}

void send(Context& context, AppRequest request)
{
    // Replaces whatever id the caller set. The recipient's id follows the token after an
    // underscore.
    request.id = secrets::newToken(idBytes) + '_' + request.recipientId;
    requests.save(context.database, request);
}

std::vector<AppRequest> inboxOf(Context& context, const QString& accountId)
{
    return requests.all(context.database, "WHERE recipient_id = ? ORDER BY rowid", accountId);
}

bool removeFromInbox(Context& context, const QString& accountId, const QString& requestId)
{
    // Matching the recipient as well means that an account can delete only from its own inbox,
    // even if it knows another request's id.
    return context.database.run("DELETE FROM social_requests WHERE id = ? AND recipient_id = ?", requestId, accountId)
        > 0;
}

QString publish(Context& context, const QString& accountId, const Story& story)
{
    QString id = secrets::newToken(idBytes);
    // Values go in by position, so their order has to match the table's columns.
    context.database.run("INSERT INTO social_stories VALUES (?, ?, ?, ?)", id, accountId, story.action, story.object);
    return id;
}

std::vector<Story> storiesOf(Context& context, const QString& accountId)
{
    return stories.all(context.database, "WHERE account_id = ? ORDER BY rowid", accountId);
}

} // namespace brivio::server::social
