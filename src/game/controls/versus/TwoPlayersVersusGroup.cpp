/*
 * Builds a two-player header from a game: the opponent's side on the left, the signed-in player's
 * on the right, and the game type below them. The winner is read from the game once, at
 * construction, and is celebrated only when endReached comes for that player. The owner's width
 * goes down through draw to both parts, and a measured height comes back up.
 */
#include "game/controls/versus/TwoPlayersVersusGroup.h"

#include "game/controls/versus/GameCaptions.h"
#include "game/controls/versus/TwoPlayersGameTypeDisplayer.h"
#include "game/controls/versus/TwoPlayersVersus.h"
#include "game/data/GameData.h"
#include "game/model/TwoPlayersGame.h"

namespace brivio {

namespace {

VersusSide sideOf(const TwoPlayersGame& game, const Ref<Player>& player, bool showTime)
{
    // A game can lack an opponent; the empty side also keeps getTurn from being asked about null.
    if (!player)
        return {};
    return {.player = player,
            .message = game.getTurn(player)->chatMessage,
            .seconds = showTime ? GameCaptions::timeOf(game, player) : std::nullopt};
}

} // namespace

TwoPlayersVersusGroup::TwoPlayersVersusGroup(const Ref<TwoPlayersGame>& game, const VersusGroupOptions& options)
    : winner_(game->winner)
{
    VersusSide opponent = sideOf(*game, game->getOpponent(GameData::player), options.showTimes);
    // VersusColumn makes a button wherever the callback is set, so an empty side must not get one.
    if (opponent.player)
        opponent.onAddAsFriend = options.onAddAsFriend;
    // When the player is the second one, the opponent on the left came first, so the left message
    // is shown first.
    versus_ = add<TwoPlayersVersus>(opponent, sideOf(*game, GameData::player, options.showTimes), winner_,
                                    game->isSecondPlayer(GameData::player));
    gameType_ = add<TwoPlayersGameTypeDisplayer>(game);
}

void TwoPlayersVersusGroup::endReached(const Ref<Player>& player)
{
    // The time has to be shown before win, which swaps the plain label for the winner's.
    versus_->displayTime(player);
    if (equivalentTo(winner_)(player))
        versus_->win();
}

void TwoPlayersVersusGroup::hideAddAsFriendButton()
{
    versus_->hideAddAsFriendButton();
}

void TwoPlayersVersusGroup::hideGameType(double delay, double duration)
{
    gameType_->tween(duration, {.alpha = 0, .ease = display::Ease::Out, .delay = delay});
}

double TwoPlayersVersusGroup::getVersusVisibleHeight() const
{
    return versus_->getVisibleHeight();
}

double TwoPlayersVersusGroup::getVersusVisiblePaddingTop() const
{
    return TwoPlayersVersus::getVisiblePaddingTop();
}

QPointF TwoPlayersVersusGroup::versusCenter() const
{
    // The inner centre is in the coordinates of versus_, so its position is added to reach the
    // group's.
    return versus_->position() + versus_->versusCenter();
}

void TwoPlayersVersusGroup::draw()
{
    versus_->setWidth(width());
    gameType_->setWidth(width());
    gameType_->setY(ui::footprint(*versus_).height() + 30_dp);
    // A game type that has begun to fade, say at alpha 0.9, no longer counts, and the group is
    // measured as the versus alone.
    const bool showsGameType = gameType_->alpha() >= 1;
    setMeasuredSize(0, showsGameType ? gameType_->y() + ui::footprint(*gameType_).height() : versus_->height());
}

} // namespace brivio
