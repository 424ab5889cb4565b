/*
 * Sizes a speech bubble around its message and sets its pivot at the tail, so that it grows away
 * from a fixed point. Each draw fits the text into the maximum size less the padding, then sizes
 * the background from the result, then derives the pivot from that size. The four subclasses
 * differ only in background, side and anchor offset.
 */
#include "game/controls/chat/ChatBubble.h"

#include "game/assets/Assets.h"
#include "game/controls/LabelAutoSizer.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/model/ChatMessage.h"

namespace brivio {

namespace {

constexpr Insets PADDING{5, 15};
constexpr double FONT_SIZE = 28;

} // namespace

ChatBubble::ChatBubble(const Ref<ChatMessage>& message, const Variant& variant)
    : variant_(variant)
    , background_(addChild(AppAssets::getScale9(variant.background)))
{
    const auto style =
        variant.side == Align::Right ? LabelsTheme::CHAT_MESSAGE_CONTENT_RIGHT : LabelsTheme::CHAT_MESSAGE_CONTENT_LEFT;
    label_ = addChild(ControlFactory::getLabel(message->content, style));
}

void ChatBubble::draw()
{
    const Insets padding = dp(PADDING);
    // The text must be fitted first, since all the sizes below follow from the label's.
    fitText(QSizeF(maxWidth(), maxHeight()) - padding.size());
    label_->setPosition(padding.left, padding.top);

    const QSizeF size = ui::footprint(*label_) + padding.size();
    background_->setSize(size);
    setMeasuredSize(size);
    // A right-hand bubble of 200 by 60 with an offset of (0, 2) at scale 1 has its pivot at (200,
    // 62), just below its bottom right corner.
    const QPointF anchor =
        QPointF(variant_.side == Align::Right ? size.width() : 0, size.height()) + variant_.anchorOffset * App::scale;
    setPivot(anchor.x(), anchor.y());
}

void ChatBubble::fitText(QSizeF room)
{
    const auto format = variant_.side == Align::Right ? LabelsTheme::getChatRightTextRendererFactory
                                                      : LabelsTheme::getChatLeftTextRendererFactory;
    // Undoes what an earlier draw may have left, a smaller font, wrapping or a fixed width, so
    // that the text is measured on one line at full size.
    label_->setTextFormat(format(FONT_SIZE));
    label_->setWordWrap(false);
    label_->clearWidth();
    if (ui::footprint(*label_).width() <= room.width())
        return;
    // The width is fixed before the sizer runs, because it measures its trial sizes wrapped at the
    // label's width.
    label_->setWordWrap(true);
    label_->setWidth(room.width());
    LabelAutoSizer::process(*label_, room.height(), FONT_SIZE, format);
}

ChatBubbleRB::ChatBubbleRB(const Ref<ChatMessage>& message)
    : ChatBubble(message, {"ChatBubbleRBBG", Align::Right, {0, 2}})
{
}

ChatBubbleLB::ChatBubbleLB(const Ref<ChatMessage>& message)
    : ChatBubble(message, {"ChatBubbleLBBG", Align::Left, {0, 2}})
{
}

ChatBubbleBR::ChatBubbleBR(const Ref<ChatMessage>& message)
    : ChatBubble(message, {"ChatBubbleBRBG", Align::Right, {2, 0}})
{
}

ChatBubbleBL::ChatBubbleBL(const Ref<ChatMessage>& message)
    : ChatBubble(message, {"ChatBubbleBLBG", Align::Left, {0, 0}})
{
}

} // namespace brivio
