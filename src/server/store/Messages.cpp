/*
 * Stores chat messages and keeps a separate count of unread ones for each recipient and sender.
 * Both a new message and one that waited for an opponent go through send(), which dates it, raises
 * the count and saves it. A message without a recipient is saved but not counted until
 * deliverWaiting() sends it again with one. markRead() has to change both tables to keep them in
 * step.
 */
#include "server/store/Messages.h"

#include "server/db/Table.h"

namespace brivio::server::messages {

namespace {

const Table<MessageRow> table{
    "messages",
    "id",
    {
        {"id", &MessageRow::id},
        {"sender_id", &MessageRow::senderId},
        {"recipient_id", &MessageRow::recipientId},
        {"turn_id", &MessageRow::turnId},
        {"content", &MessageRow::content},
        {"sent_at", &MessageRow::sentAt},
        {"is_read", &MessageRow::isRead},
    },
};

} // namespace

void send(Context& context, MessageRow message)
{
    // Whatever date the caller set is replaced, so a message that waited is dated by its delivery.
    message.sentAt = context.now();
    if (message.recipientId) {
        // Devices page by date, so no two messages of a conversation may share one.
        for (const MessageRow& latest : between(context, message.senderId, *message.recipientId, {.most = 1}))
            message.sentAt = std::max(message.sentAt, latest.sentAt + Millis(1));
        // The first message from a sender creates the row with 1; later ones add to it.
        context.database.run("INSERT INTO unread_counts VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET count = count + 1",
                             message.recipientId, message.senderId);
    }
    table.save(context.database, message);
}

void deliverWaiting(Context& context, const GameRow& game)
{
    // Oldest first, because send() dates each message after the one before and so keeps this
    // order. The game must already have its second turn, whose player becomes the recipient.
    for (MessageRow& message : table.all(context.database, "WHERE turn_id = ? ORDER BY sent_at", game.turns[0].id)) {
        message.recipientId = game.turns[1].playerId;
        send(context, message);
    }
}

std::optional<MessageRow> ofTurn(Context& context, const QString& turnId)
{
    return table.first(context.database, "WHERE turn_id = ? ORDER BY sent_at DESC LIMIT 1", turnId);
}

int countSentSince(Context& context, const QString& senderId, Date since)
{
    // An SQL count gives a row even when nothing matches, so there is a value to dereference.
    return *context.database.value<int>("SELECT count(*) FROM messages WHERE sender_id = ? AND sent_at > ?", senderId,
                                        since);
}

std::vector<MessageRow> between(Context& context, const QString& oneId, const QString& otherId, Page page)
{
    // Sorted newest first so that the limit keeps the latest messages, then reversed for the
    // caller: of messages 1 to 5 a limit of 2 picks 5 and 4 and returns 4, 5. Both date bounds are
    // exclusive, so a device can pass the date of a message it already has.
    auto rows = table.all(context.database,
                          "WHERE (sender_id = ?1 AND recipient_id = ?2 OR sender_id = ?2 AND recipient_id = ?1)"
                          " AND sent_at > ?3 AND sent_at < ?4 ORDER BY sent_at DESC LIMIT ?5",
                          oneId, otherId, page.after, page.before, page.most);
    std::ranges::reverse(rows);
    return rows;
}

std::map<QString, int> unreadCounts(Context& context, const QString& playerId)
{
    std::map<QString, int> counts;
    for (const auto& row :
         context.database.query("SELECT sender_id, count FROM unread_counts WHERE player_id = ?", {playerId}))
        counts[fromCell<QString>(row[0])] = fromCell<int>(row[1]);
    return counts;
}

void markRead(Context& context, const QString& playerId, const QString& senderId)
{
    context.database.run("UPDATE messages SET is_read = 1 WHERE sender_id = ? AND recipient_id = ? AND NOT is_read",
                         senderId, playerId);
    // The row is set to zero rather than deleted, which is why unreadCounts() still lists the
    // sender.
    context.database.run("UPDATE unread_counts SET count = 0 WHERE player_id = ? AND sender_id = ?", playerId,
                         senderId);
}

} // namespace brivio::server::messages
