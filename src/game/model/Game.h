#pragma once

#include "game/model/Question.h"
#include "game/model/Turn.h"

namespace brivio {

/// One match-up of players on a set of questions. `turns[i]` belongs to `players[i]`.
class Game : public Entity {
    AMF_RECORD

    RefList<Player> players;
    /// Empty until they are fetched.
    RefList<Question> questions;
    RefList<Turn> turns;
    OptionalDate finishedAt;

    [[nodiscard]] bool isFinished() const { return finishedAt.has_value(); }
    [[nodiscard]] bool isPlaying(const Ref<Player>& player) const;
    /// Throws when the player has no turn here.
    [[nodiscard]] Ref<Turn> getTurn(const Ref<Player>& player) const;
    /// Null when the player has no turn here.
    [[nodiscard]] Ref<Turn> findTurn(const Ref<Player>& player) const;
    // These two give -1 for a stranger.
    [[nodiscard]] int getTurnIndex(const Ref<Turn>& turn) const;
    [[nodiscard]] int getPlayerIndex(const Ref<Player>& player) const;
    /// The question shown at a position of a turn: a long turn starts the list over. Null without questions.
    [[nodiscard]] Ref<Question> getQuestionAt(int position) const;

    void storePlayersEloRatings(const std::vector<int>& ratings);
    /// Decides the outcome, if the turns played so far decide it.
    virtual void end(Date at, const RuleContext& = gameContext()) = 0;
    /// The tickets that playing this mode costs.
    [[nodiscard]] virtual int getFee(const RuleContext& = gameContext()) const = 0;

protected:
    [[nodiscard]] bool areAllTurnsFinished() const;
    [[nodiscard]] Error misuse(const char* operation, const Ref<const Entity>& argument, const QString& reason) const;

private:
    void requireFetched(const char* operation, const Ref<const Entity>& argument) const;
    void requireTurns(const char* operation, const Ref<const Entity>& argument) const;
};

} // namespace brivio
