/*
 * Stacks the title and the optional subtitle once, in the constructor, so a later change to the
 * game does not reach the labels.
 */
#include "game/controls/versus/TournamentNameDisplayer.h"

#include "game/controls/versus/FittedTitle.h"

namespace brivio {

TournamentNameDisplayer::TournamentNameDisplayer(const Ref<TournamentGame>& game)
    : Group(ui::VerticalLayout{.gap = 5_dp})
{
    setClipContent(false);
    setTouchable(false);
    add<FittedTitle>(GameCaptions::titleOf(*game));
    if (const ColoredText subtitle = GameCaptions::subtitleOf(*game); !subtitle.text.isEmpty())
        add<FittedTitle>(subtitle, FittedTitle::Level::Subtitle);
}

} // namespace brivio
