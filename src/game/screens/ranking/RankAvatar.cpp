/*
 * Builds a ranking place from its number, a crown for the podium and the avatar, then sets number
 * and avatar side by side. The avatar's height becomes the height of the whole.
 */
#include "game/screens/ranking/RankAvatar.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/Avatar.h"

namespace brivio {

namespace {

constexpr std::array PODIUM_STYLES{LabelsTheme::RANKINGS_AVATAR_RANK_0, LabelsTheme::RANKINGS_AVATAR_RANK_1,
                                   LabelsTheme::RANKINGS_AVATAR_RANK_2};

bool isOnPodium(int rank)
{
    // With three crowns, ranks 0 to 2 pass. The lower bound keeps -1 away from the `at` lookups.
    return rank >= 0 && rank < std::ssize(RankAvatar::CROWN_CLASSES);
}

} // namespace

RankAvatar::RankAvatar(Ref<Player> player, int rank)
    : player(std::move(player))
    , rank_(rank)
{
}

void RankAvatar::initialize()
{
    // Rank 0 reads "#1".
    label_ = addChild(ControlFactory::getLabel("#" + QString::number(rank_ + 1), LabelsTheme::RANKINGS_AVATAR_RANK));
    if (isOnPodium(rank_)) {
        crown_ = addChildAt(AppAssets::getFixed(CROWN_CLASSES.at(rank_)), 0);
        label_->setStyleName(PODIUM_STYLES.at(rank_));
        label_->setTextFormat(LabelsTheme::getCoinsRankingsPodiumTextRendererFactory(rank_));
    }
    // A fixed width lines the avatars up, however many digits the numbers have.
    label_->setWidth(dp(RANK_NUMBER_WIDTH));
    avatar_ = add<Avatar>(player, AvatarOptions{.linkToProfile = true, .displayCrown = false});
}

void RankAvatar::draw()
{
    // Both must be validated before their sizes are read below.
    label_->validate();
    avatar_->validate();
    const double height = avatar_->height();
    ui::place(*label_, 0, (height - label_->height()) / 2);
    ui::place(*avatar_, label_->width() + dp(GAP), 0);
    if (crown_) {
        const QSizeF crown = ui::footprint(*crown_);
        ui::place(*crown_, (label_->width() - crown.width()) / 2,
                  label_->y() + (label_->height() - crown.height()) / 2 + dp(CROWN_Y_OFFSET));
    }
    setMeasuredSize({avatar_->x() + avatar_->width(), height});
}

} // namespace brivio
