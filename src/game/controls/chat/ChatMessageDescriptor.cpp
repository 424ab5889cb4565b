/*
 * Builds one conversation row in initialize() and lays it out in draw(). Whether the current
 * player sent the message is settled once, in initialize(), and that flag then picks the bubble
 * class, the date style and the side. draw() works downwards with one line rectangle that is moved
 * past the title and the bubble, and ends by reporting the height it has reached.
 */
#include "game/controls/chat/ChatMessageDescriptor.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/Avatar.h"
#include "game/data/GameData.h"
#include "game/localization/getLS.h"
#include "game/model/Theme.h"
#include "game/model/TwoPlayersGame.h"
#include "game/utils/Dates.h"

namespace brivio {

namespace {

constexpr double AVATAR_SIZE = 50;
constexpr double BUBBLE_MAX_HEIGHT = 100;
constexpr double GAP = 10;
/// Around the date, on its band.
constexpr double DATE_BAND_PADDING_H = 8;
constexpr double DATE_BAND_PADDING_V = 1;

} // namespace

ChatMessageDescriptor::ChatMessageDescriptor(Ref<ChatMessage> message, Ref<Player> opponent)
    : message_(std::move(message))
    , opponent_(std::move(opponent))
{
}

void ChatMessageDescriptor::initialize()
{
    isOwn_ = GameData::requirePlayer().equivalent(message_->from);
    // Without a title, title_ stays null and no background is set, and draw() tests the pointer
    // for that.
    if (const QString title = titleText(); !title.isEmpty()) {
        setBackground(AppAssets::getScale9("ChatMessageDescriptorBG"));
        title_ = addChild(ControlFactory::getLabel(title, LabelsTheme::CHAT_MESSAGE_TITLE, WordWrap::On));
    }
    avatar_ = add<Avatar>(message_->from, AvatarOptions::plain(AVATAR_SIZE));
    if (isOwn_)
        bubble_ = add<ChatBubbleRB>(message_);
    else
        bubble_ = add<ChatBubbleLB>(message_);
    // At least as tall as the avatar: their bottoms share one line, so a one-line bubble still
    // covers the avatar's height.
    bubble_->setMinHeight(dp(AVATAR_SIZE));
    bubble_->setMaxHeight(dp(BUBBLE_MAX_HEIGHT));
    const auto dateStyle = isOwn_ ? LabelsTheme::CHAT_MESSAGE_DATE_RIGHT : LabelsTheme::CHAT_MESSAGE_DATE_LEFT;
    dateBand_ = addChild(LookAssets::getScale9("ChatMessageDateBG"));
    date_ = addChild(ControlFactory::getLabel(Dates::formatUserFR(message_->sentAt), dateStyle));
}

void ChatMessageDescriptor::draw()
{
    const double gap = dp(GAP);
    // A line of no height, moved down as parts are placed. With a width of 320 and a gap of 10 it
    // starts at 10 and is 300 wide.
    QRectF line(gap, gap, width() - 2 * gap, 0);
    if (title_) {
        title_->setWidth(line.width());
        title_->setPosition(line.topLeft());
        line.translate(0, ui::footprint(*title_).height() + gap);
    }

    const Align side = isOwn_ ? Align::Right : Align::Left;
    const double indent = dp(AVATAR_SIZE) + gap;
    // The width limit comes before the footprint is read, since wrapped text changes the bubble's
    // height. A line of 300 with an indent of 60 leaves 240.
    bubble_->setMaxWidth(line.width() - indent);
    line.translate(0, ui::footprint(*bubble_).height());
    ui::place(*avatar_, line, side, Align::Bottom);

    // Narrowed on both sides, so one step serves either sender: a line from 10 to 310 becomes 70
    // to 250, and the bubble is put at 250 for the player's own message, at 70 otherwise.
    line.adjust(indent, 0, -indent, 0);
    bubble_->setPosition(isOwn_ ? line.topRight() : line.topLeft());
    ui::place(*date_, line.translated(0, gap), side, Align::Top);
    // A little wider than the date, so that its rounded ends lie clear of the letters.
    const QRectF band = Insets(dp(DATE_BAND_PADDING_V), dp(DATE_BAND_PADDING_H)).grow(date_->bounds());
    // The band takes its place and size from the date, which therefore has to be placed first.
    dateBand_->setPosition(band.topLeft());
    dateBand_->setSize(band.size());
    setMeasuredSize(width(), date_->bounds().bottom() + gap);
}

QString ChatMessageDescriptor::titleText() const
{
    // The turn is followed for turn messages only. The cast gives null for another type of game,
    // which then has no title.
    const auto game =
        message_->isTurnMessage() ? std::dynamic_pointer_cast<TwoPlayersGame>(message_->turn->getGame()) : nullptr;
    if (!game || !game->isFinished())
        return {};
    const QString theme = game->theme ? game->theme->name : QString();
    // Tested before the winner, which is not consulted for a draw. What is neither a draw nor the
    // current player's win reads as lost.
    if (game->isDraw)
        return getLS("CHAT_MESSAGE_TITLE_DRAW", opponent_->name(), theme);
    if (GameData::requirePlayer().equivalent(game->winner))
        return getLS("CHAT_MESSAGE_TITLE_WON", opponent_->name(), theme);
    return getLS("CHAT_MESSAGE_TITLE_LOST", opponent_->name(), theme);
}

} // namespace brivio
