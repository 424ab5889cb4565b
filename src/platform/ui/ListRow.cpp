/*
 * Fills the standard list rows and group headings from their data, and has each kind look up its
 * own styles.
 */
#include "platform/ui/ListRow.h"

#include "platform/ui/StyleProvider.h"

namespace ui {

ListRow::ListRow()
{
    setHorizontalAlign(Align::Left);
}

void ListRow::setData(const RowData& data)
{
    setIcons({.up = data.icon});
    setLabel(data.label);
    setAccessory(data.accessory);
}

void ListRow::applyStyle()
{
    styles<ListRow>().apply(*this);
}

void ListRow::onDispose()
{
    // Clears the icon and the accessory before the base class disposes, so that the row no longer
    // holds them by then.
    setData({});
    Button::onDispose();
}

void GroupedListRow::applyStyle()
{
    styles<GroupedListRow>().apply(*this);
}

GroupHeader::GroupHeader()
    : label_(addPart(make<Label>()))
{
}

void GroupHeader::arrange()
{
    // The limit is set before footprint measures the label, since the height of wrapped text
    // depends on it.
    label_->setMaxWidth(room().less(padding_).width.limit());
    setMeasuredSize(footprint(*label_) + padding_.size());
    place(*label_, padding_.shrink(localBounds()), Align::Left, Align::Middle);
}

void GroupHeader::applyStyle()
{
    styles<GroupHeader>().apply(*this);
}

} // namespace ui
