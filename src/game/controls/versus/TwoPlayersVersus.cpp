/*
 * Sets two player columns on either side of a versus symbol and keeps their rows level. The
 * columns own names, avatars, times and messages; this class picks the column a call is meant for,
 * or passes the call to both. In draw() it takes the taller name and time of the two sides,
 * derives the common avatar line from them and hands it back to the columns.
 */
#include "game/controls/versus/TwoPlayersVersus.h"

#include "game/assets/Assets.h"
#include "game/model/Player.h"

namespace brivio {

namespace {

// Taken from the column, so that the height measured here agrees with the sizes used there.
constexpr double GAP = VersusColumn::GAP;
constexpr double AVATAR_SIZE = VersusColumn::AVATAR_SIZE;
/// Seconds.
constexpr double SHOW_FIRST_MESSAGE_DELAY = 1;
constexpr double SHOW_SECOND_MESSAGE_DELAY = 2;

} // namespace

TwoPlayersVersus::TwoPlayersVersus(const VersusSide& left, const VersusSide& right, const Ref<Player>& winner,
                                   bool showLeftMessageFirst)
    : left_(add<VersusColumn>(Align::Left, left, equivalentTo(winner)(left.player)))
    , right_(add<VersusColumn>(Align::Right, right, equivalentTo(winner)(right.player)))
    , versus_(addChild(AppAssets::getFixed("VersusSymbol")))
{
    // The order is swapped only when both sides have a message. A message on the right alone still
    // waits for the second delay.
    const bool isRightFirst = left.message && right.message && !showLeftMessageFirst;
    (isRightFirst ? right_ : left_)->showMessage(SHOW_FIRST_MESSAGE_DELAY);
    (isRightFirst ? left_ : right_)->showMessage(SHOW_SECOND_MESSAGE_DELAY);
    // With the pivot in its centre, the symbol's position in draw() is its middle, and its y can
    // serve as the avatars' centre line.
    versus_->centerPivot();
}

// A player who matches neither side changes nothing.
void TwoPlayersVersus::displayTime(const Ref<Player>& player)
{
    if (equivalentTo(player)(left_->player()))
        left_->displayTime();
    else if (equivalentTo(player)(right_->player()))
        right_->displayTime();
}

// Both columns are told, as each learned in the constructor whether its player is the winner.
void TwoPlayersVersus::win(double duration)
{
    left_->win(duration);
    right_->win(duration);
}

void TwoPlayersVersus::hideAddAsFriendButton()
{
    left_->hideAddAsFriendButton();
    right_->hideAddAsFriendButton();
}

double TwoPlayersVersus::getVisibleHeight() const
{
    const double flareHeight = std::max(left_->flareHeight(), right_->flareHeight());
    // A flare, when there is one, decides the height; otherwise it is the control's own height
    // without the top padding.
    return flareHeight > 0 ? flareHeight : height() - getVisiblePaddingTop();
}

void TwoPlayersVersus::draw()
{
    const double nameHeight = std::max(left_->nameHeight(), right_->nameHeight());
    const double timeHeight = std::max(left_->timeHeight(), right_->timeHeight());
    const double avatarTop = getVisiblePaddingTop() + dp(GAP) + nameHeight + dp(GAP);
    // The row for the times, with its gap, is added only when a side has one. The measured size is
    // set before height() is read for the columns below.
    setMeasuredSize(0, avatarTop + dp(AVATAR_SIZE) + (timeHeight > 0 ? dp(GAP) + timeHeight : 0));

    versus_->setPosition(width() / 2, avatarTop + dp(AVATAR_SIZE) / 2);
    // One gap lies at the outer edge and one beside the symbol. With a width of 640, a symbol of
    // 60 and a gap of 10, the symbol starts at 290, each column is 270 wide, and they start at 10
    // and 360.
    const double columnWidth = std::max(0.0, versus_->bounds().left() - 2 * dp(GAP));
    for (const auto& column : {left_, right_}) {
        column->setSize(columnWidth, height());
        column->setAvatarCenterY(versus_->y());
    }
    left_->setX(dp(GAP));
    right_->setX(versus_->bounds().right() + dp(GAP));
}

} // namespace brivio
