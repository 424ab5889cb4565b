/*
 * Measures the items at both ends first, because they decide how much width is left for the title,
 * then sets the size and places everything within the padding. Centre items hide the title and
 * take its part in the measuring.
 */
#include "platform/ui/Header.h"

#include "platform/ui/StyleProvider.h"

namespace ui {

Header::Header(QString title)
    : title_(addPart(make<Label>(std::move(title))))
{
}

void Header::setTitle(QString title)
{
    title_->setText(std::move(title));
}

void Header::setTitleFormat(TextFormat format)
{
    title_->setTextFormat(std::move(format));
}

void Header::replaceItems(Objects& side, Objects items)
{
    // Items that are also in the new list stay children throughout.
    for (const auto& item : side) {
        if (std::ranges::find(items, item) == items.end())
            removeChild(item);
    }
    if (update(side, std::move(items)))
        addChildren(side);
}

QSizeF Header::measure(const Objects& items) const
{
    // Starting at minus one gap leaves gaps only between items: widths 30 and 50 with a gap of 10
    // give -10 + 40 + 60 = 90.
    QSizeF size(items.empty() ? 0 : -gap_, 0);
    for (const auto& item : items) {
        const QSizeF own = footprint(*item);
        size = {size.width() + gap_ + own.width(), std::max(size.height(), own.height())};
    }
    return size;
}

void Header::placeItems(const Objects& items, const QRectF& box, Align align) const
{
    double x = box.x() + (box.width() - measure(items).width()) * leadingShare(align);
    for (const auto& item : items) {
        place(*item, {x, box.y(), 0, box.height()}, Align::Left, Align::Middle);
        x += footprint(*item).width() + gap_;
    }
}

void Header::arrange()
{
    const QSizeF left = measure(leftItems_);
    const QSizeF right = measure(rightItems_);
    // An end without items takes no title gap either.
    const Insets sides(0, rightItems_.empty() ? 0 : right.width() + titleGap_, 0,
                       leftItems_.empty() ? 0 : left.width() + titleGap_);
    title_->setVisible(centerItems_.empty());
    // Must precede footprint(): the limit changes the title's size at once, and the narrowed size
    // is what counts below.
    title_->setMaxWidth(room().less(padding_ + sides).width.limit());
    const QSizeF center = centerItems_.empty() ? footprint(*title_) : measure(centerItems_);
    setMeasuredSize(
        QSizeF(center.width() + sides.horizontal(), std::max({left.height(), center.height(), right.height()}))
        + padding_.size());

    const QRectF box = padding_.shrink(localBounds());
    placeItems(leftItems_, box, Align::Left);
    placeItems(centerItems_, box, Align::Center);
    placeItems(rightItems_, box, Align::Right);
    placeTitle(sides.shrink(box));
}

// Centred on the whole bar, as far as the items allow.
void Header::placeTitle(const QRectF& room)
{
    const double titleWidth = footprint(*title_).width();
    // In a bar 640 wide, a title of 200 would start at 220; if the room begins at 300, it starts
    // there. The left edge wins when the title is wider than the room.
    const double x = std::max(room.left(), std::min((width() - titleWidth) / 2, room.right() - titleWidth));
    place(*title_, {x, room.y(), 0, room.height()}, Align::Left, Align::Middle);
}

void Header::applyStyle()
{
    styles<Header>().apply(*this);
}

} // namespace ui
