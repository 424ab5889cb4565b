/*
 * Stacks one row per usable turn in the game's ranking and slides rows in from the left when
 * asked; positions count the rows built, not the turns.
 */
#include "game/controls/tournament/RankingsDisplayer.h"

#include "game/assets/SoundManager.h"
#include "game/controls/tournament/RankDisplayer.h"
#include "game/model/TournamentGame.h"

namespace brivio {

RankingsDisplayer::RankingsDisplayer(const Ref<TournamentGame>& game, bool hideAll, double hideOffset)
    : hideOffset_(hideOffset)
{
    for (const int index : game->ranking) {
        const Ref<Turn> turn = itemAt(game->turns, index);
        if (!turn || !turn->player)
            continue;
        const bool isRanked = turn->endReached();
        // The count is read before the row is added, so turns skipped above leave no gap in the
        // ranks.
        rows_.push_back(add<RankDisplayer>(game->tournamentStep, isRanked ? rowCount() : -1, turn->player,
                                           isRanked ? turn->getPrintableTime() : "Time out"));
        rows_.back()->setVisible(!hideAll);
    }
}

void RankingsDisplayer::show(int position)
{
    const ui::ControlPtr row = itemAt(rows_, position);
    if (!row)
        return;
    // A row at rest is first moved off to the left, which gives the slide its start; one already
    // left of 0 goes on from where it is.
    if (row->x() >= 0)
        hide(position);
    row->setVisible(true);
    row->tween(0.4, {.x = 0, .ease = display::Ease::Out});
    SoundManager::play(TournamentRankDisplayerShowSnd);
}

void RankingsDisplayer::hide(int position)
{
    if (const ui::ControlPtr row = itemAt(rows_, position)) {
        // A slide still running would otherwise carry the row back to 0.
        row->stopTweens();
        row->setX(-row->width() - hideOffset_);
        row->setVisible(false);
    }
}

void RankingsDisplayer::draw()
{
    double bottom = 0;
    for (const ui::ControlPtr& row : rows_) {
        row->setWidth(width());
        row->setY(row == rows_.front() ? 0 : bottom + 10_dp);
        bottom = row->bounds().bottom();
    }
    setMeasuredSize(0, bottom);
}

} // namespace brivio
