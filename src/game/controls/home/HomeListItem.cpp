/*
 * Lays out a row from its edges inwards: the icon takes the left, the accessory the right, and the
 * two labels share what is left. The setters change a child and invalidate the row, and draw()
 * does the placing.
 */
#include "game/controls/home/HomeListItem.h"

#include "game/controls/factory/ControlFactory.h"

namespace brivio {

HomeListItem::HomeListItem(double margin)
    : margin_(margin)
    , topLabel_(addChild(ControlFactory::getLabel({}, LabelsTheme::HOME_LIST_BOLD)))
    , bottomLabel_(addChild(ControlFactory::getLabel({}, LabelsTheme::HOME_LIST)))
{
}

void HomeListItem::replace(ui::ObjectPtr& slot, ui::ObjectPtr object)
{
    // Setting the same object again must not dispose it.
    if (slot == object)
        return;
    if (slot)
        slot->dispose();
    // Index 0 puts the object beneath the labels in the drawing order.
    slot = object ? addChildAt(std::move(object), 0) : nullptr;
    invalidate();
}

void HomeListItem::setTextTop(const vec::Markup& text)
{
    topLabel_->setMarkup(text);
    invalidate();
}

void HomeListItem::setPlainTextTop(const QString& text)
{
    topLabel_->setText(text);
    invalidate();
}

void HomeListItem::setTextBottom(const QString& text)
{
    bottomLabel_->setText(text);
    invalidate();
}

void HomeListItem::setNameTop(const QString& name)
{
    // The label is set up for names before it gets the text.
    ControlFactory::fitAsName(*topLabel_);
    setPlainTextTop(name);
}

void HomeListItem::setNameBottom(const QString& name)
{
    ControlFactory::fitAsName(*bottomLabel_);
    setTextBottom(name);
}

void HomeListItem::draw()
{
    HomeRow::draw();
    QRectF room = dp({0, margin_}).shrink(localBounds());
    if (icon_) {
        ui::place(*icon_, room, Align::Left, Align::Middle);
        room.setLeft(room.left() + ui::footprint(*icon_).width() + dp(GAP));
    }
    if (accessory_) {
        ui::place(*accessory_, room, Align::Right, Align::Middle);
        room.setRight(room.right() - ui::footprint(*accessory_).width() - dp(GAP));
    }
    placeLabels(room);
}

void HomeListItem::placeLabels(const QRectF& room) const
{
    for (const auto& label : {topLabel_, bottomLabel_}) {
        label->setWidth(std::max(0.0, room.width()));
        // The heights used below are current only after validation with the new width.
        label->validate();
    }
    // Centres both lines as one block: in a height of 110, lines of 40 and 30 start at 20 and 60.
    // If the lower one has no height, the upper starts at 35.
    const double top = (room.height() - topLabel_->height() - bottomLabel_->height()) / 2;
    ui::place(*topLabel_, room.left(), top);
    ui::place(*bottomLabel_, room.left(), top + topLabel_->height());
}

} // namespace brivio
