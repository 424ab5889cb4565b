/*
 * Words the text that accompanies a shared result. The base class keeps the sharing player and
 * throws when asked for a text, so each kind of result overrides it. A two-player text depends on
 * whether the sharing player is the winner, the loser or neither, and a tournament text on the
 * rank. The opponent's name starts as the one in the game and may be replaced later by Facebook's
 * answer, so loading has to start before the text is wanted for that name to appear.
 */
#include "game/controls/social/share/ShareResultContent.h"

#include "game/localization/getLS.h"
#include "game/model/TournamentCup.h"
#include "game/model/TournamentGame.h"
#include "game/model/TournamentWeek.h"
#include "game/model/TwoPlayersGame.h"
#include "game/social/Facebook.h"

namespace brivio {

ShareResultContent::ShareResultContent(Ref<Player> sharingPlayer)
    : sharingPlayer(std::move(sharingPlayer))
{
}

QString ShareResultContent::getMessageToDisplay() const
{
    throw Error("Override in subclasses !");
}

// The `this->` matters: the parameter of the same name has already been moved into the base. The
// game, the opponent and the name each build on the one before, so the members must stay declared
// in that order.
TwoPlayersShareResultContent::TwoPlayersShareResultContent(Ref<TwoPlayersGame> game, Ref<Player> sharingPlayer)
    : ShareResultContent(std::move(sharingPlayer))
    , game_(std::move(game))
    , opponent_(game_->getOpponent(this->sharingPlayer))
    , opponentName_(std::make_shared<QString>(opponent_ ? opponent_->name() : QString()))
{
}

void TwoPlayersShareResultContent::loadOpponentFBProfileIfAny()
{
    if (!opponent_ || !opponent_->isFacebookPlayer())
        return;
    // The callback holds the shared name and not this object, which may be gone when the answer
    // comes. An answer without a non-empty text leaves the name as it was.
    Facebook::loadProfileWithId(*opponent_->fbID,
                                [name = opponentName_](const amf::Value& profile) {
                                    const amf::Value& found = profile["name"];
                                    if (found.type() == amf::Value::Type::Text && !found.asText().isEmpty())
                                        *name = found.asText();
                                },
                                {});
}

QString TwoPlayersShareResultContent::getMessageToDisplay() const
{
    const QString player = sharingPlayer ? sharingPlayer->name() : QString();
    if (sharingPlayer && sharingPlayer->equivalent(game_->winner))
        return getLS("SHARE_RESULT_WON_2.2", *opponentName_, player);
    if (sharingPlayer && sharingPlayer->equivalent(game_->loser))
        return getLS("SHARE_RESULT_LOST_2.2", *opponentName_, player);
    // Also reached without a sharing player, whose name is then empty.
    return getLS("SHARE_RESULT_TIMEOUT_2.2", *opponentName_, player);
}

TournamentShareResultContent::TournamentShareResultContent(Ref<TournamentGame> game, Ref<TournamentWeek> tournamentWeek,
                                                           Ref<Player> sharingPlayer)
    : ShareResultContent(std::move(sharingPlayer))
    , game_(std::move(game))
    , tournamentWeek_(std::move(tournamentWeek))
{
}

QString TournamentShareResultContent::getMessageToDisplay() const
{
    const Ref<TournamentCup> cup = tournamentWeek_ ? tournamentWeek_->getCup(game_->tournamentStep->cup) : nullptr;
    const int rank = game_->getRank();
    // Ranks count from 0: rank 0 gives the first entry and rank 3 the fourth. A negative rank or
    // one past the list takes the last entry too.
    const auto entry = rank >= 0 && rank < int(LS_FOR_RANK.size()) ? LS_FOR_RANK.at(rank) : LS_FOR_RANK.back();
    return getLS("SHARE_RESULT_TOURNAMENT_2.2", getLS(entry), cup ? cup->name.toLower() : QString(),
                 sharingPlayer ? sharingPlayer->name() : QString());
}

} // namespace brivio
