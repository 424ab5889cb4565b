/*
 * Turns the stored tournament state into the rows of the home list. The constructor takes one
 * snapshot of the week, the player's progress and the next step; getData() then walks the cups
 * from the highest down, giving the next step's cup a row per championship and the others one
 * folded row each. The play button is made once, so the row of the next step and nextStepButton()
 * share it.
 */
#include "game/controls/tournament/HomeTournamentDescriptor.h"

#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/tournament/CupRows.h"
#include "game/data/GameData.h"
#include "game/data/Tournaments.h"
#include "game/localization/getLS.h"
#include "game/model/TournamentGame.h"

namespace brivio {

namespace {

// Fills only what a header needs; champions and isWon keep their defaults for the caller to set. A
// cup without a reward shows 0.
CupRow cupRow(const TournamentWeek& week, int cup)
{
    const auto reward = TournamentWeek::getRewardForCup(week.getCup(cup));
    return {.cupNumber = cup, .title = week.getCup(cup)->name, .reward = reward ? reward->coins : 0};
}

/// Empty for the plain play button.
QString playLabel(const Ref<TournamentStep>& nextStep)
{
    const Ref<TournamentGame> game = Tournaments::currentPlayerWeek()->tournament;
    const auto reward = game ? Tournaments::getCurrentTournamentReward() : nullptr;
    if (!reward)
        return {};
    const auto championship = Tournaments::currentWeek()->getChampionshipFromStep(game->tournamentStep);
    // True when the result leads to a later round of the same championship. The label then names
    // that round, counted from 1, so a round of 1 reads as 2.
    const bool goesOn = reward->isNextRound() && nextStep->isInSameChampionship(game->tournamentStep)
        && nextStep->isHigherStepThan(game->tournamentStep);
    if (championship->hasMultipleRounds() && (goesOn || reward->isReplayFree()))
        return getLS("HOME_TOURNAMENT_ROUND_BTN", nextStep->round + 1);
    return reward->isReplayFree() ? getLS("HOME_TOURNAMENT_REPLAY_BTN") : QString();
}

} // namespace

Ptr<ui::Button> HomeTournamentPlayBtn::generate(const Ref<TournamentStep>& nextStep)
{
    const QString label = playLabel(nextStep);
    return ControlFactory::getButton(label, label.isEmpty() ? ButtonsTheme::HOME_PLAY : ButtonsTheme::GREEN_SMALL,
                                     [] { Tournaments::tryToEnterNextStep(LoadingDialog::wait().releaser()); });
}

// nextStep_ depends on week_, and the button on nextStep_, so the members must stay declared in
// that order.
HomeTournamentDescriptor::HomeTournamentDescriptor()
    : week_(Tournaments::currentWeek())
    , playerWeek_(Tournaments::currentPlayerWeek())
    , bestStep_(playerWeek_->bestStep ? playerWeek_->bestStep : TournamentStep::getDefault())
    , nextStep_(week_ ? Tournaments::getNextStep() : nullptr)
    , nextStepButton_(nextStep_ ? HomeTournamentPlayBtn::generate(nextStep_) : nullptr)
{
}

std::vector<HomeGroupedList::Section> HomeTournamentDescriptor::getData() const
{
    std::vector<HomeGroupedList::Section> groups;
    // Starts at -1 without a week, which leaves the result empty; three cups run 2, 1, 0.
    for (int cup = week_ ? week_->getCupsNumber() - 1 : -1; cup >= 0; --cup)
        groups.push_back({"", nextStep_ && cup == nextStep_->cup ? expandedCup(cup) : std::vector{collapsedCup(cup)}});
    return groups;
}

HomeRowDescriptor HomeTournamentDescriptor::collapsedCup(int cup) const
{
    CupRow row = cupRow(*week_, cup);
    // With the best step in cup 1, cups 0 and 1 are marked as won and cup 2 is not.
    row.isWon = bestStep_->cup >= cup;
    row.champions = playerWeek_->getPlayersInCup(cup);
    // The player is added just to the cup whose last step is their best, not to the lower cups
    // they went through.
    if (bestStep_->cup == cup && week_->isLastStepOfCup(bestStep_))
        row.champions.push_back(GameData::player);
    return HomeGroupedList::getCupDataDescriptor(row);
}

std::vector<HomeRowDescriptor> HomeTournamentDescriptor::expandedCup(int cup) const
{
    std::vector<HomeRowDescriptor> rows{HomeGroupedList::getCupHeaderDataDescriptor(cupRow(*week_, cup))};
    for (int number = week_->getCup(cup)->getChampsNumber() - 1; number >= 0; --number)
        rows.push_back(championship(cup, number));
    return rows;
}

HomeRowDescriptor HomeTournamentDescriptor::championship(int cup, int number) const
{
    const auto rung = week_->getCup(cup)->getChampionship(number);
    ChampionshipRow row{cup, rung->title, static_cast<QRgb>(rung->titleColor),
                        playerWeek_->getPlayersInChampionship(cup, number)};
    if (bestStep_->cup == cup && playerChampionship() == number)
        row.champions.push_back(GameData::player);
    // Needs nextStep_, which getData() checks before it unfolds a cup. If the next championship is
    // 1, row 0 gets the mark, row 1 the button and row 2 nothing.
    if (number == nextStep_->championship)
        row.accessory = nextStepButton_;
    else if (number < nextStep_->championship)
        row.accessory = makeWonMark();
    return HomeGroupedList::getChampionshipDataDescriptor(row);
}

/// A player who has won the whole week and climbs the last cup again stands where they have last won.
int HomeTournamentDescriptor::playerChampionship() const
{
    const Ref<TournamentGame>& game = playerWeek_->tournament;
    const bool isReplaying =
        game && week_->isLastStepOfWeek(bestStep_) && bestStep_->isHigherStepThan(game->tournamentStep);
    // If the best step closes the week at championship 3 and the replay has won championship 1,
    // this gives 1; a replay not won gives 3.
    return (isReplaying && week_->tournamentIsWon(*game) ? game->tournamentStep : bestStep_)->championship;
}

} // namespace brivio
