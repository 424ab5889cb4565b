/*
 * Lays out a player, the versus symbol and any number of opponents in one row, with names above
 * the avatars. The children are made once in the constructor; draw() spreads them over the width
 * and leaves equal gaps.
 */
#include "game/controls/versus/TournamentVersus.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/Avatar.h"
#include "game/model/Player.h"

namespace brivio {

namespace {

constexpr double AVATAR_SIZE = 100;
constexpr double PADDING = 20;

} // namespace

TournamentVersus::TournamentVersus(const Ref<Player>& leftPlayer, const RefList<Player>& rightPlayers)
    : left_(addContestant(leftPlayer, LabelsTheme::VERSUS_COUNT_NAME_LEFT))
    , versus_(addChild(AppAssets::getFixed("VersusSymbol")))
{
    for (const Ref<Player>& player : rightPlayers)
        right_.push_back(addContestant(player, LabelsTheme::VERSUS_COUNT_NAME_RIGHT));
}

// The player must not be null, since the name is read at once.
TournamentVersus::Contestant TournamentVersus::addContestant(const Ref<Player>& player, const char* nameStyle)
{
    return {addChild(ControlFactory::getNameLabel(player->name(), nameStyle)),
            add<Avatar>(player, AvatarOptions{.size = AVATAR_SIZE})};
}

void TournamentVersus::draw()
{
    const double size = dp(AVATAR_SIZE);
    // The left name sets the height of the name row for everyone.
    const double top = ui::footprint(*left_.name).height();
    setMeasuredSize(0, top + size);

    const auto avatars = static_cast<double>(right_.size() + 1);
    // There are as many gaps as avatars, and at least one avatar, so the division holds without
    // opponents. For a width of 640, a symbol of 60 and two opponents, the gap is (640 - 40 - 60 -
    // 300) / 3 = 80, and the last avatar ends at 620.
    const double gap = (width() - 2 * dp(PADDING) - versus_->width() - avatars * size) / avatars;
    left_.place({dp(PADDING), top}, 0, dp(PADDING) + size);
    ui::place(*versus_, {dp(PADDING) + size + gap, top, 0, size}, Align::Left, Align::Middle);
    double x = versus_->bounds().right() + gap;
    for (const Contestant& opponent : right_) {
        // The name may run over half of the gap that follows, which keeps it clear of the next
        // one.
        opponent.place({x, top}, x, size + gap / 2);
        x += size + gap;
    }
}

void TournamentVersus::Contestant::place(QPointF corner, double nameLeft, double nameWidth) const
{
    avatar->setPosition(corner);
    // A narrow row can make the gap negative, hence the lower limit. The width goes first because
    // the name stands on the avatar's top edge by its measured height.
    name->setWidth(std::max(0.0, nameWidth));
    name->setPosition(nameLeft, corner.y() - ui::footprint(*name).height());
}

} // namespace brivio
