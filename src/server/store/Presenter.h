#pragma once

#include "server/store/Games.h"
#include "server/store/Messages.h"

namespace brivio::server {

/// Turns rows into the records that travel, and that the rules work on. Players appear as others may see them.
class Presenter {
public:
    /// Chat messages are shown only in the viewer's own games.
    explicit Presenter(Context& context, QString viewerId = {});

    [[nodiscard]] Ref<Player> player(const QString& id);
    /// With its previous and its next game.
    [[nodiscard]] Ref<HeadsUpGame> headsUp(const GameRow& row);
    [[nodiscard]] Ref<ChallengeGame> challenge(const GameRow& row);
    [[nodiscard]] RefList<ChallengeGame> challenges(const std::vector<GameRow>& rows);
    /// A challenge, or a heads-up without the games around it.
    [[nodiscard]] Ref<TwoPlayersGame> twoPlayersGame(const GameRow& row);
    [[nodiscard]] Ref<TournamentGame> tournament(const GameRow& row);
    /// With its turn, if it has one.
    [[nodiscard]] Ref<ChatMessage> message(const MessageRow& row);

private:
    template<class GameType, class TurnType>
    [[nodiscard]] Ref<GameType> game(const GameRow& row);
    [[nodiscard]] Ref<HeadsUpGame> loneHeadsUp(const GameRow& row);
    [[nodiscard]] Ref<ChatMessage> message(const MessageRow& row, const Ref<Turn>& turn);
    void fillTwoPlayers(TwoPlayersGame& game, const GameRow& row);

    Context& context_;
    QString viewerId_;
    std::map<QString, Ref<Player>> players_;
};

/// A record that carries only its id.
template<class T>
[[nodiscard]] Ref<T> keyOf(const QString& id)
{
    auto key = make<T>();
    key->id = id;
    key->isKey = true;
    return key;
}

} // namespace brivio::server
