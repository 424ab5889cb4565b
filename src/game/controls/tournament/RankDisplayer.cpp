/*
 * Lays out one ranking row in three zones: the rank picture in the left 70 design pixels, then
 * avatar, name and time, and the reward picture in the right 170. The constructor settles which
 * pictures exist from the step, the rank and the current week; draw() only places what is there.
 */
#include "game/controls/tournament/RankDisplayer.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/Avatar.h"
#include "game/controls/tournament/CupArt.h"
#include "game/data/GameData.h"
#include "game/data/Tournaments.h"

namespace brivio {

namespace {

const QStringList RANK_SYMBOLS{"TournamentRankFirstSymbol", "TournamentRankSecondSymbol", "TournamentRankThirdSymbol",
                               "TournamentRankFourthSymbol"};

constexpr double RANK_ZONE_WIDTH = 70;
constexpr double REWARD_ZONE_WIDTH = 170;

OptionalText rewardSymbol(const Ref<TournamentStep>& step, int rank)
{
    // Without a week, or a reward for this rank, the row has no reward picture.
    const Ref<TournamentWeek> week = Tournaments::currentWeek();
    const Ref<TournamentRankReward> reward = week ? week->getRankReward(step, rank) : nullptr;
    if (!reward)
        return {};
    // Tested first, so a place that leads on shows a medal or the won mark even if it also earns
    // coins.
    if (reward->isNextRound()) {
        const int medal = week->getMedalWonWhenWinningStep(step);
        return medal >= 0 ? CupArt(medal).symbol("TournamentRankMedal%1Symbol") : "TournamentRankWonSymbol";
    }
    if (reward->isReplayFree())
        return "TournamentRankRetrySymbol";
    if (reward->coins <= 0)
        return {};
    return week->isLowestCoinsReward(step, rank) ? "TournamentRankCoinsSmallSymbol" : "TournamentRankCoinsMediumSymbol";
}

} // namespace

RankDisplayer::RankDisplayer(const Ref<TournamentStep>& step, int rank, const Ref<Player>& player, const QString& time)
    : avatar_(add<Avatar>(player))
    , name_(addChild(ControlFactory::getNameLabel(player->name(), LabelsTheme::TOURNAMENT_RANK_NAME)))
    , time_(addChild(ControlFactory::getLabel(time, LabelsTheme::TOURNAMENT_RANK_TIME)))
{
    const bool isSelf = player->equivalent(GameData::player);
    setHeight(114_dp);
    setBackground(SecondaryAssets::getScale9(isSelf ? "TournamentRankDisplayerSelfBG" : "TournamentRankDisplayerBG"));
    // value() gives an empty string outside the list, so rank -1 or 4 has no picture.
    if (const QString symbol = RANK_SYMBOLS.value(rank); !symbol.isEmpty())
        rank_ = addChild(SecondaryAssets::getFixed(symbol));
    if (const OptionalText symbol = rewardSymbol(step, rank))
        reward_ = addChild(SecondaryAssets::getFixed(*symbol));
}

void RankDisplayer::draw()
{
    Control::draw();
    // Reserved even without a reward, so the room for the name does not depend on it.
    const QRectF rewardZone(width() - dp(REWARD_ZONE_WIDTH), 0, dp(REWARD_ZONE_WIDTH), height());
    ui::place(*avatar_, {dp(RANK_ZONE_WIDTH), 0, 0, height()}, Align::Left, Align::Middle);
    if (rank_)
        ui::place(*rank_, {0, avatar_->y(), dp(RANK_ZONE_WIDTH), 0}, Align::Center, Align::Top);
    if (reward_)
        ui::place(*reward_, rewardZone, Align::Center, Align::Middle);

    const double left = avatar_->bounds().right() + 15_dp;
    name_->setWidth(std::max(0.0, rewardZone.left() - left));
    time_->setWidth(name_->width());
    // Centres name and time as one block: heights of 40 and 30 in a row of 114 leave 44, so the
    // name starts at 22.
    name_->setPosition(left, (height() - ui::footprint(*name_).height() - ui::footprint(*time_).height()) / 2);
    time_->setPosition(left, name_->bounds().bottom());
}

} // namespace brivio
