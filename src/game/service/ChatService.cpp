/*
 * Sends chat messages and loads a conversation in two directions from a date. Sending is a report
 * without callbacks and accepts a missing recipient, whereas both loads need an opponent and
 * answer through callbacks. Bad arguments throw to the caller before any request is made, so
 * onFailure does not see them.
 */
#include "game/service/ChatService.h"

#include "game/model/ChallengeGame.h"
#include "game/model/HeadsUpGame.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"ChatService"};

OptionalText idOrNull(const Ref<Entity>& entity)
{
    return entity ? OptionalText(entity->id) : std::nullopt;
}

QString recipientId(const Ref<Player>& opponent)
{
    // Loading has no meaning without a partner, so null throws here instead of being sent as an
    // empty id, as idOrNull would do.
    if (!opponent)
        throw Error("No recipient!");
    return opponent->id;
}

} // namespace

void ChatService::sendMessage(const Ref<Player>& recipient, const QString& text, const Ref<Turn>& turn)
{
    // Trimming serves the check only: three spaces are refused, but " hi " is sent with its
    // spaces.
    if (text.trimmed().isEmpty())
        throw Error("Message cannot have a length of 0");
    // A null turn passes. Any other must be one of the two kinds by its dynamic type.
    if (turn && !std::dynamic_pointer_cast<HeadsUpTurn>(turn) && !std::dynamic_pointer_cast<ChallengeTurn>(turn))
        throw Error(runtime::format("Turn cannot be {0}, only a HeadsUpTurn or a ChallengeTurn !", turn));
    logger.info("Sending (UTF-8) message : {0}", text);
    report(SERVICE, "sendMessage", {idOrNull(recipient), text, idOrNull(turn)});
}

void ChatService::loadNewMessages(const Ref<Player>& opponent, OptionalDate newerThan, MessagesCallback onSuccess,
                                  FailureCallback onFailure)
{
    ask({SERVICE, "loadNewMessages"}, {recipientId(opponent), newerThan}, onSuccess, onFailure);
}

void ChatService::loadOldMessages(const Ref<Player>& opponent, OptionalDate olderThan, MessagesCallback onSuccess,
                                  FailureCallback onFailure)
{
    ask({SERVICE, "loadOldMessages"}, {recipientId(opponent), olderThan}, onSuccess, onFailure);
}

} // namespace brivio
