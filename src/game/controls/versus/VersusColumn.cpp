/*
 * Lays out one side of a two-player header around its avatar and plays its entrance and win
 * animations. The constructor makes only the parts the content has, so the later calls check for
 * what is absent. The flare exists on the winning side alone and serves as the sign of it:
 * captions get a second, hidden label when it is there, and win does nothing without it. Left and
 * right mirror each other about the inner edge, where the avatar is anchored.
 */
#include "game/controls/versus/VersusColumn.h"

#include "game/assets/Assets.h"
#include "game/backend/Config.h"
#include "game/controls/chat/ChatBubble.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/Avatar.h"
#include "game/model/Turn.h"

namespace brivio {

namespace {

using display::Ease;

Ptr<ui::Label> plainLabel(const QString& text, const QString& style)
{
    return ControlFactory::getLabel(text, style);
}

// Design pixels.
constexpr double FLARE_X_OFFSET = 12;
constexpr double WIN_Y_OFFSET = 5;

constexpr double WINNER_AVATAR_SCALE = 1.1;
constexpr double SHOW_MESSAGE_DURATION = 0.3;

// The limit itself counts as out of time: with a limit of 60, 60 gives "Time out" and 59.9 a
// printed time.
QString timeText(double seconds)
{
    return seconds >= Config::getInt(Turn::MAX_TURN_TIME) ? "Time out" : Turn::getPrintableTime(seconds);
}

double heightOf(const ui::ObjectPtr& object)
{
    return object ? ui::footprint(*object).height() : 0;
}

} // namespace

VersusColumn::VersusColumn(Align side, const VersusSide& content, bool isWinner)
    : side_(side)
    , player_(content.player)
{
    // The flare has to be made before the captions, because addCaption looks at it to decide
    // whether a winner's label is needed.
    if (isWinner) {
        flare_ = addChild(SecondaryAssets::getFixed("ResultsWinnerFlare"));
        // Taken before the flare is shrunk to nothing, so that the layout can reckon with its full
        // height from the start.
        flareHeight_ = flare_->height();
        flare_->centerPivot();
        flare_->setScale(0);
    }
    avatar_ = add<Avatar>(player_, AvatarOptions{.size = AVATAR_SIZE});
    // The pivot is the middle of the inner edge, so the avatar grows away from the versus picture
    // when it wins. At scale 1.1 its 100 design pixels become 110: 10 more outward, 5 more above
    // and 5 below.
    avatar_->setPivot(isLeft() ? dp(AVATAR_SIZE) : 0, dp(AVATAR_SIZE) / 2);
    if (player_) {
        name_ = addCaption(player_->name(), LabelsTheme::VERSUS_2P_SUMMARY_NAME,
                           LabelsTheme::VERSUS_2P_SUMMARY_NAME_WIN, &ControlFactory::getNameLabel);
    }
    if (content.seconds) {
        time_ = addCaption(timeText(*content.seconds), LabelsTheme::VERSUS_2P_SUMMARY_TIME,
                           LabelsTheme::VERSUS_2P_SUMMARY_TIME_WIN, &plainLabel);
        // Stays hidden until displayTime, or until win puts the winner's label in its place.
        time_.plain->setVisible(false);
    }
    if (content.message)
        addBubble(content.message);
    if (content.onAddAsFriend)
        addAsFriendButton_ =
            addChild(ControlFactory::getButton({}, ButtonsTheme::ADD_AS_FRIEND, content.onAddAsFriend));
}

VersusColumn::Caption VersusColumn::addCaption(const QString& text, const char* style, const char* winnerStyle,
                                               LabelMaker make)
{
    Caption caption{.plain = addChild(make(text, style))};
    if (flare_) {
        caption.winner = addChild(make(text, winnerStyle));
        caption.winner->setVisible(false);
    }
    return caption;
}

void VersusColumn::addBubble(const Ref<ChatMessage>& message)
{
    if (isLeft())
        bubble_ = add<ChatBubbleBR>(message);
    else
        bubble_ = add<ChatBubbleBL>(message);
    bubble_->setMaxHeight(dp(CHAT_BUBBLE_MAX_HEIGHT));
    // The bubble sits at the lower end of the message band, at 130; the name's row starts one GAP
    // further down, at 140.
    bubble_->setY(dp(CHAT_BUBBLE_MAX_HEIGHT));
    // At scale 0 the bubble is there for the layout but not seen until showMessage.
    bubble_->setScale(0);
}

double VersusColumn::nameHeight() const
{
    return heightOf(name_.plain);
}

double VersusColumn::timeHeight() const
{
    return heightOf(time_.plain);
}

void VersusColumn::showMessage(double delay)
{
    if (bubble_)
        bubble_->tween(SHOW_MESSAGE_DURATION, {.scale = 1, .ease = Ease::OutBack, .delay = delay});
}

// Call it before win, never after: on the winning side it would bring the plain label back beside
// the winner's.
void VersusColumn::displayTime()
{
    if (time_.plain)
        time_.plain->setVisible(true);
}

void VersusColumn::win(double duration)
{
    if (!flare_)
        return;
    // The right side uses a negative scaleX to mirror the flare, which stays in place because its
    // pivot is its centre.
    flare_->tween(duration, {.scaleX = isLeft() ? 1 : -1, .scaleY = 1, .ease = Ease::OutBack});
    avatar_->tween(duration, {.scale = WINNER_AVATAR_SCALE, .ease = Ease::OutBack});
    if (bubble_)
        bubble_->tween(duration, {.y = bubble_->y() - dp(WIN_Y_OFFSET), .ease = Ease::OutBack});
    // Name and time move 5 design pixels apart, the same amount by which the grown avatar sticks
    // out above and below.
    name_.win(duration, -dp(WIN_Y_OFFSET));
    time_.win(duration, dp(WIN_Y_OFFSET));
}

void VersusColumn::hideAddAsFriendButton()
{
    if (addAsFriendButton_)
        addAsFriendButton_->setVisible(false);
}

void VersusColumn::draw()
{
    Control::draw();
    const double innerEdge = isLeft() ? width() : 0;
    const double size = dp(AVATAR_SIZE);
    // The avatar's box at its normal size, whatever the win animation does. On a left column 250
    // wide with a size of 100 it runs from 150 to 250, with its centre at 200.
    const QRectF avatar(isLeft() ? innerEdge - size : 0, avatarCenterY_ - size / 2, size, size);
    avatar_->setPosition(innerEdge, avatarCenterY_);
    name_.place({0, dp(CHAT_BUBBLE_MAX_HEIGHT + GAP), width(), 0}, isLeft() ? Align::Right : Align::Left);
    // The row is as wide as the column but centred on the avatar, so it may pass the inner edge:
    // with width 250 and centre 200 it runs from 75 to 325.
    time_.place({avatar.center().x() - width() / 2, avatar.bottom() + dp(GAP), width(), 0}, Align::Center);
    if (flare_)
        flare_->setPosition(avatar.center().x() + dp(isLeft() ? -FLARE_X_OFFSET : FLARE_X_OFFSET), avatarCenterY_);
    if (bubble_) {
        bubble_->setMaxWidth(width());
        bubble_->setX(innerEdge);
    }
    if (addAsFriendButton_) {
        // The free space between the avatar and the outer edge: 0 to 150 on a left column 250
        // wide, 100 to 250 on a right one.
        const QRectF outside(isLeft() ? 0 : size, avatar.top(), width() - size, size);
        ui::place(*addAsFriendButton_, outside, Align::Center, Align::Middle);
    }
}

void VersusColumn::Caption::place(const QRectF& row, Align align) const
{
    // The hidden winner's label is placed too, so that it starts from the plain one's row when win
    // swaps them.
    for (const auto& label : {plain, winner}) {
        if (!label)
            continue;
        label->setMaxWidth(row.width());
        ui::place(*label, row, align, Align::Top);
    }
}

void VersusColumn::Caption::win(double duration, double shift) const
{
    // Also covers a winner without a time or a name, whose caption is empty.
    if (!winner)
        return;
    plain->setVisible(false);
    winner->setVisible(true);
    winner->tween(duration, {.y = winner->y() + shift, .ease = Ease::OutBack});
}

} // namespace brivio
