#pragma once

#include "server/store/Games.h"

namespace brivio::server {

/// A row of `messages`.
struct MessageRow {
    QString id;
    QString senderId;
    /// None while it waits, with its turn, for an opponent.
    std::optional<QString> recipientId;
    std::optional<QString> turnId;
    QString content;
    Date sentAt;
    bool isRead = false;
};

namespace messages {

void send(Context& context, MessageRow message);
/// Gives the player who has just taken the second seat what was said with the first turn.
void deliverWaiting(Context& context, const GameRow& game);

[[nodiscard]] std::optional<MessageRow> ofTurn(Context& context, const QString& turnId);
[[nodiscard]] int countSentSince(Context& context, const QString& senderId, Date since);

struct Page {
    Date after = Date::min();
    Date before = Date::max();
    /// The latest ones; -1 for all.
    int most = -1;
};

/// Both directions, oldest first.
[[nodiscard]] std::vector<MessageRow> between(Context& context, const QString& oneId, const QString& otherId,
                                              Page page);

/// By sender, zeros included.
[[nodiscard]] std::map<QString, int> unreadCounts(Context& context, const QString& playerId);
void markRead(Context& context, const QString& playerId, const QString& senderId);

} // namespace messages

} // namespace brivio::server
