/*
 * Sends chat messages and loads them in pages. A message is checked first and then takes one of
 * two ways: with a turn id, its recipient comes from the game of that turn; without one, the named
 * recipient must be a known player other than the caller. Both loading calls use the same page
 * reader and differ only in the bounds they give it.
 */
#include "server/services/Checks.h"
#include "server/services/Services.h"
#include "server/store/Presenter.h"

#include <QRegularExpression>

namespace brivio::server {

namespace {

constexpr int pageSize = 4;
constexpr int mostPerMinute = 30;

/// What the device's message input lets one type.
bool isTypable(const QString& text)
{
    // Static, so the pattern is compiled once, on first use. It is anchored because otherwise a
    // single allowed stretch, even an empty one, would let any text match. The allowed characters
    // go inside a character class and must be written as such a class needs them.
    static const QRegularExpression typable(
        QRegularExpression::anchoredPattern(QString("[%1]*").arg(ChatMessage::ALLOWED_CHARS)));
    return typable.match(text).hasMatch();
}

void checkMessage(Call& call, const QString& text)
{
    // A setting of 0 means no upper limit. Only the test for emptiness trims; the length counts
    // the spaces at both ends.
    const int longest = call.getInt("CHAT_MESSAGE_MAX_LENGTH");
    require(!text.trimmed().isEmpty() && (longest == 0 || text.size() <= longest),
            BackendError::MESSAGE_INVALID_LENGTH);
    require(isTypable(text), BackendError::INVALID_REQUEST_PARAMETERS);
    // This message is not yet stored when the count is taken: with 29 in the last minute it
    // passes, with 30 it is refused.
    require(messages::countSentSince(call, call.playerId, call.now() - std::chrono::minutes(1)) < mostPerMinute,
            BackendError::TOO_MANY_MESSAGES);
}

/// A message on a turn goes to the opponent in that game, whether or not the device knew of one.
void sendWithTurn(Call& call, MessageRow message)
{
    GameRow game = games::loadByTurn(call, *message.turnId);
    const int seat = seatOfCallersTurn(call, game, *message.turnId);
    // With seats 0 and 1, 1 - seat is the other one. Without a second player there is no opponent
    // id, so a message that names a recipient is refused, and one that names none is sent without.
    const auto opponentId = game.hasTwoPlayers() ? std::optional(game.turns[1 - seat].playerId) : std::nullopt;
    require(game.mode != Mode::Tournament && (!message.recipientId || message.recipientId == opponentId),
            BackendError::REQUEST_NOT_ALLOWED);
    // A turn carries one message: the same again is the device's resend of it.
    if (const auto said = messages::ofTurn(call, *message.turnId); said && said->content == message.content)
        return;
    message.recipientId = opponentId;
    messages::send(call, message);
    if (!game.nextId && !game.givenUpBy)
        games::publish(call, game);
}

void sendMessage(Call& call, const std::optional<QString>& recipientId, const QString& text,
                 const std::optional<QString>& turnId)
{
    checkMessage(call, text);
    const MessageRow message{call.dice.newId(), call.playerId, recipientId, turnId, text};
    if (turnId)
        return sendWithTurn(call, message);
    // The order matters: the id is read only once it is known to be there.
    require(recipientId && recipientId != call.playerId && accounts::find(call, *recipientId),
            BackendError::USER_UNKNOWN);
    messages::send(call, message);
}

RefList<ChatMessage> loadPage(Call& call, const QString& opponentId, messages::Page page)
{
    Presenter presenter(call, call.playerId);
    RefList<ChatMessage> records;
    for (const MessageRow& row : messages::between(call, call.playerId, opponentId, page))
        records.push_back(presenter.message(row));
    return records;
}

RefList<ChatMessage> loadNewMessages(Call& call, const QString& opponentId, OptionalDate since)
{
    // Marking can change something in a call registered as a reader, which is then undone and run
    // again as a writer.
    messages::markRead(call, call.playerId, opponentId);
    // A device cannot fill a gap, so it gets all that is newer than what it holds.
    return loadPage(call, opponentId, since ? messages::Page{.after = *since} : messages::Page{.most = pageSize});
}

RefList<ChatMessage> loadOldMessages(Call& call, const QString& opponentId, Date before)
{
    return loadPage(call, opponentId, {.before = before, .most = pageSize});
}

} // namespace

Service chatService()
{
    return {
        method<sendMessage>("sendMessage", Access::Report),
        method<loadNewMessages>("loadNewMessages"),
        method<loadOldMessages>("loadOldMessages"),
    };
}

} // namespace brivio::server
