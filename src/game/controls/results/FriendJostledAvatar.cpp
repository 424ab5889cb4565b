/*
 * Builds a figure around an origin at the avatar's centre and animates its extras on request.
 * Children are added from back to front, so the flare and the rank lie behind the avatar and the
 * arrow in front of it. The flare and the arrow exist for the jostler alone, and the rank for
 * values from 0 up, so jostle() and showRank() test for them and do nothing otherwise.
 */
#include "game/controls/results/FriendJostledAvatar.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/Avatar.h"
#include "game/model/Player.h"

namespace brivio {

namespace {

using display::Ease;

/// In avatar widths from the origin.
constexpr double ARROW_OFFSET_X = -1.4;
constexpr double RANK_END_X = 1.7;

Ptr<display::Image> centred(Ptr<display::Image> picture, QPointF at)
{
    picture->centerPivot();
    picture->setPosition(at);
    return picture;
}

} // namespace

FriendJostledAvatar::FriendJostledAvatar(const Ref<Player>& player, bool isJostler, int rank)
{
    const double side = dp(AVATAR_SIZE);
    if (isJostler) {
        flare_ = addChild(centred(ResultsAssets::getFixed("FriendJostledFlare"), {}));
        flare_->setScale(0);
        flare_->setVisible(false);
    }
    // Ranks count from 0, so rank 0 reads "#1".
    if (rank >= 0) {
        rank_ = addChild(
            ControlFactory::getLabel("#" + QString::number(rank + 1), LabelsTheme::RESULTS_FRIEND_JOSTLED_RANK));
        rank_->validate();
        rank_->setPivot(rank_->width() / 2, rank_->height() / 2);
    }
    name_ = addChild(ControlFactory::getNameLabel(player->name(), LabelsTheme::RESULTS_FRIEND_JOSTLED_AVATAR_NAME));
    setNameRoom(ui::UNLIMITED);

    avatar_ = add<Avatar>(player, AvatarOptions::plain(AVATAR_SIZE));
    avatar_->setTouchable(false);
    avatar_->setPosition(-side / 2, -side / 2);

    if (isJostler) {
        auto arrow = ResultsAssets::getFixed("FriendJostledUpArrow");
        const double arrowHeight = arrow->height();
        arrow_ = addChild(centred(std::move(arrow), {ARROW_OFFSET_X * side, arrowHeight}));
        arrow_->setAlpha(0);
        arrow_->setVisible(false);
    }
}

void FriendJostledAvatar::jostle(double seconds)
{
    if (!flare_)
        return;
    flare_->setVisible(true);
    arrow_->setVisible(true);
    // With 0.4 s the flare waits 0.2 s and opens in the other 0.2 s, so it ends together with the
    // arrow.
    flare_->tween(seconds / 2, {.scale = 1, .ease = Ease::OutBack, .delay = seconds / 2});
    arrow_->tween(seconds, {.y = 0, .alpha = 1, .ease = Ease::In});
}

void FriendJostledAvatar::setNameRoom(double width)
{
    name_->setMaxWidth(width);
    name_->validate();
    // Worked out again from the new size, so that a name whose width changes stays centred, with
    // its foot on the avatar's top edge.
    name_->setPosition(-name_->width() / 2, -dp(AVATAR_SIZE) / 2 - name_->height());
}

void FriendJostledAvatar::showRank(double seconds)
{
    if (rank_)
        rank_->tween(seconds, {.x = RANK_END_X * dp(AVATAR_SIZE), .ease = Ease::In});
}

} // namespace brivio
