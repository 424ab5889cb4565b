/*
 * Builds the race bar, name, ranking and footer of a round, and drives the passage from replay to
 * ranking. draw() stacks the parts; startAnimations() starts the bar, whose REPLAY_COMPLETE event
 * leads to onReplayComplete(), which lifts the bar and schedules the rows. Layout and animation
 * meet in isBarLifted_: once it is set, draw() leaves the bar's height on the screen to the tween.
 * Delays and the tween run on clock_, which onDispose() empties before the base class is disposed.
 */
#include "game/screens/tournament/TournamentTurnSummary.h"

#include "game/backend/Config.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/rcg/RCGBar.h"
#include "game/controls/social/Share.h"
#include "game/controls/tournament/RankingsDisplayer.h"
#include "game/controls/versus/TournamentNameDisplayer.h"
#include "game/data/GameData.h"
#include "game/errors/AppError.h"
#include "game/model/TournamentGame.h"
#include "game/model/Turn.h"
#include "game/screens/Screens.h"

namespace brivio {

namespace {

using display::Ease;

constexpr auto REPLAY_SPEED = "TOURNAMENT_RCG_REPLAY_SPEED";
/// After the bar has gone up.
constexpr double FIRST_ROW_DELAY = TournamentTurnSummary::RCG_MOVE_DELAY + TournamentTurnSummary::RCG_MOVE_DURATION;

} // namespace

TournamentTurnSummary::TournamentTurnSummary(const Ref<TournamentGame>& tournament, bool startAnimationsAfterDelay)
    : ResultsScreenContent(tournament)
    , tournament_(tournament)
    , startAnimationsAfterDelay_(startAnimationsAfterDelay)
{
    clock_.attach();
}

void TournamentTurnSummary::initialize()
{
    ResultsScreenContent::initialize();
    // The constructor accepts a null tournament; it is refused here, because the code below and
    // draw() use it unchecked.
    if (!tournament_)
        throw AppError(runtime::format(
            "A tournament must be provided as a screen data through game ! Provided data : {0}", game()));
    raceBar_ = add<RCGBar>(0, Config::getInt(Turn::SCORE_TO_REACH), false, Config::getNumber(REPLAY_SPEED));
    for (const Ref<Turn>& turn : tournament_->turns)
        raceBar_->addTurn(turn);
    name_ = add<TournamentNameDisplayer>(tournament_);
    rankings_ = add<RankingsDisplayer>(tournament_, true, dp(2 * PADDING));
    okButton_ = ControlFactory::getButton({}, ButtonsTheme::FORWARD, [this] { closeShareCalloutAndGoToNextScreen(); });
    shareButton_ = Share::getShareResultButton(tournament_);
    footer_ = addChild(ControlFactory::getHGroup(
        {shareButton_, okButton_}, {.gap = 10_dp, .horizontalAlign = Align::Center, .verticalAlign = Align::Middle},
        Clip::Off));
    if (startAnimationsAfterDelay_)
        clock_.after(Screens::transitionDuration(), this, [this] { startAnimations(); });
}

void TournamentTurnSummary::draw()
{
    ResultsScreenContent::draw();
    const double innerWidth = width() - dp(2 * PADDING);
    for (const ui::ControlPtr& part :
         {ui::ControlPtr(raceBar_), ui::ControlPtr(name_), ui::ControlPtr(rankings_), footer_}) {
        // Width first, then validation: the heights read below are those the parts have at this
        // width.
        part->setWidth(innerWidth);
        part->validate();
        part->setX(dp(PADDING));
    }
    const double room = height() - dp(PADDING) - dp(PADDING_BOTTOM);
    const double bar = raceBar_->height();
    const Gaps gaps = spreadGaps(room - bar - name_->height() - rankings_->height() - footer_->height());
    // The bar's place at the top is reserved even while it rests lower, so nothing else moves when
    // it rises.
    name_->setY(dp(PADDING_TOP) + bar + gaps.top);
    const double nameBottom = name_->y() + name_->height();
    // Until the lift, the bar rests a third of the way down the space under the name: with
    // nameBottom 300, room 900 and bar 90, y is 300 + 510 / 3 = 470.
    if (!isBarLifted_)
        raceBar_->setY(nameBottom + (room - nameBottom - bar) / 3);
    rankings_->setY(nameBottom + gaps.top);
    footer_->setY(rankings_->y() + rankings_->height() + gaps.aboveFooter);
}

/// The free height goes in three equal gaps, unless the share call-out will open above the footer: the gap under the
/// rows then grows to hold it, so that it never hides the last row, and the two other gaps give up what it takes.
TournamentTurnSummary::Gaps TournamentTurnSummary::spreadGaps(double free) const
{
    const double even = free / 3;
    const double callout = offersShareCallout() ? dp(SHARE_CALLOUT_ROOM) : 0;
    // Taking 105 for the call-out: free 360 gives 120 everywhere; free 240 gives 105 above the
    // footer and 67.5 for each other gap; free 60 goes wholly above the footer. A negative free
    // leaves 0 there and makes the top gaps negative.
    if (even >= callout)
        return {.top = even, .aboveFooter = even};
    const double aboveFooter = std::min(std::max(free, 0.0), callout);
    return {.top = (free - aboveFooter) / 2, .aboveFooter = aboveFooter};
}

bool TournamentTurnSummary::offersShareCallout() const
{
    const Ref<Player> first = tournament_->getPlayerWithRank(0);
    return first && first->equivalent(GameData::player);
}

void TournamentTurnSummary::startAnimations()
{
    // Listening comes before start(), so that even a replay that completes at once is heard.
    raceBar_->addEventListener(RCGBar::REPLAY_COMPLETE, this, &TournamentTurnSummary::onReplayComplete);
    raceBar_->start();
    if (offersShareCallout())
        Share::shareResultScreenCallout(shareButton_);
}

void TournamentTurnSummary::onReplayComplete()
{
    raceBar_->removeEventListeners(RCGBar::REPLAY_COMPLETE, this);
    // Set before the tween, or a draw() during the move would put the bar back at its resting
    // place.
    isBarLifted_ = true;
    clock_.tween(raceBar_, RCG_MOVE_DURATION, {.y = dp(PADDING_TOP), .ease = Ease::InBack, .delay = RCG_MOVE_DELAY});
    const int rows = static_cast<int>(tournament_->ranking.size());
    // Row 0 shows at 0.9 + 0.4 = 1.3 seconds, row 1 at 1.7, row 2 at 2.1: the first comes one step
    // after the bar has settled.
    for (int row = 0; row < rows; ++row)
        clock_.after(FIRST_ROW_DELAY + RANKS_DISPLAY_DELAY * (row + 1), this, [this, row] { rankings_->show(row); });
}

void TournamentTurnSummary::onDispose()
{
    clock_.purge();
    clock_.detach();
    // The bar is null when disposal comes before initialize() has created it.
    if (raceBar_) {
        raceBar_->removeEventListeners(RCGBar::REPLAY_COMPLETE, this);
        raceBar_->stop();
    }
    ResultsScreenContent::onDispose();
}

} // namespace brivio
