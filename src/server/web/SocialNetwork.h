#pragma once

#include "game/model/Types.h"

namespace brivio::server {

class Context;
struct SocialAccount;

/// What the stand-in social network remembers. Its accounts are content, and all of them are friends.
namespace social {

struct Session {
    QString token;
    Date expiresAt;
};

/// A message from one account's game to another's.
struct AppRequest {
    QString id;
    QString senderId;
    QString recipientId;
    QString message;
    QString data;
    QString actionType;
};

struct Story {
    QString action;
    /// Form-encoded.
    QString object;
};

/// Null when there is none.
[[nodiscard]] const SocialAccount* findAccount(const Context& context, const QString& id);

[[nodiscard]] Session openSession(Context& context, const QString& accountId);
/// Null for a token that is unknown or has expired.
[[nodiscard]] const SocialAccount* holderOf(Context& context, const QString& token);
/// The server's own SocialCheck.
[[nodiscard]] std::optional<QString> vouchFor(Context& context, const QString& accountId, const QString& token);

void grant(Context& context, const QString& accountId, const QStringList& permissions);
[[nodiscard]] std::vector<QString> permissionsOf(Context& context, const QString& accountId);

void send(Context& context, AppRequest request);
/// Oldest first.
[[nodiscard]] std::vector<AppRequest> inboxOf(Context& context, const QString& accountId);
/// False when that inbox does not hold it.
bool removeFromInbox(Context& context, const QString& accountId, const QString& requestId);

/// Returns its id.
QString publish(Context& context, const QString& accountId, const Story& story);
[[nodiscard]] std::vector<Story> storiesOf(Context& context, const QString& accountId);

} // namespace social

} // namespace brivio::server
