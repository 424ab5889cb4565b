/*
 * Puts the row of players and the step's name into one header with fixed space above and below the
 * row. Both children take the owner's width first, because their heights are read afterwards.
 */
#include "game/controls/versus/TournamentVersusGroup.h"

#include "game/controls/versus/TournamentNameDisplayer.h"
#include "game/controls/versus/TournamentVersus.h"
#include "game/data/GameData.h"
#include "game/model/TournamentGame.h"

namespace brivio {

namespace {

constexpr double PADDING_TOP = 150;
constexpr double PADDING_BOTTOM = 175;

} // namespace

TournamentVersusGroup::TournamentVersusGroup(const Ref<TournamentGame>& game)
{
    // Null entries and the own player are left out; the own player is passed separately as the
    // left side.
    const auto isOpponent = [](const Ref<Player>& player) { return player && !player->equivalent(GameData::player); };
    versus_ = add<TournamentVersus>(GameData::player, filtered(game->players, isOpponent));
    name_ = add<TournamentNameDisplayer>(game);
}

void TournamentVersusGroup::draw()
{
    versus_->setWidth(width());
    versus_->setY(dp(PADDING_TOP));
    name_->setWidth(width());
    const double bottom = dp(PADDING_TOP) + ui::footprint(*versus_).height() + dp(PADDING_BOTTOM);
    // The name hangs from the bottom edge, so a taller one grows upwards and leaves the header's
    // height alone. With a row of 140 the bottom is 465, and a name of 60 starts at 405.
    name_->setY(bottom - ui::footprint(*name_).height());
    setMeasuredSize(0, bottom);
}

} // namespace brivio
