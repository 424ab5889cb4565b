/*
 * Stacks the theme's title and, under it, a centred row with coin and amount when the game is a
 * challenge that has a stake.
 */
#include "game/controls/versus/TwoPlayersGameTypeDisplayer.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/versus/FittedTitle.h"
#include "game/model/ChallengeGame.h"

namespace brivio {

TwoPlayersGameTypeDisplayer::TwoPlayersGameTypeDisplayer(const Ref<TwoPlayersGame>& game)
    : Group(ui::VerticalLayout{.gap = 5_dp})
{
    setClipContent(false);
    setTouchable(false);
    add<FittedTitle>(GameCaptions::titleOf(*game));
    // The cast gives null for other kinds of two-player game, which then show the title alone. A
    // stake of 0 adds no row either.
    const auto challenge = std::dynamic_pointer_cast<ChallengeGame>(game);
    if (challenge && challenge->stake > 0) {
        addChild(ControlFactory::getHGroup(
            {AppAssets::getFixed("CoinsStakeSymbol"),
             ControlFactory::getLabel(QString::number(challenge->stake), LabelsTheme::STAKE)},
            {.gap = 5_dp, .horizontalAlign = Align::Center, .verticalAlign = Align::Middle}, Clip::Off));
    }
}

} // namespace brivio
