/*
 * Builds chat messages and tells those that accompany a turn of a two-player game from the rest.
 */
#include "game/model/ChatMessage.h"

#include "game/model/TwoPlayersGame.h"

namespace brivio {

ChatMessage::ChatMessage(Ref<Player> from, Ref<Player> to, QString content, OptionalDate sentAt, Ref<Turn> turn,
                         bool readByRecipient)
    : from(std::move(from))
    , to(std::move(to))
    , content(std::move(content))
    , readByRecipient(readByRecipient)
    , sentAt(sentAt)
    , turn(std::move(turn))
{
}

bool ChatMessage::isTurnMessage() const
{
    // A message without a turn, or with a turn of another kind of game, gives false.
    return turn && std::dynamic_pointer_cast<TwoPlayersGame>(turn->getGame());
}

} // namespace brivio
