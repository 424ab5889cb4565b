/*
 * Lets one list renderer show five kinds of row. setData() picks the show() overload for the row's
 * type, which reveals the matching control and fills it, and draw() then measures that control.
 */
#include "game/screens/home/HomeSubScreenList.h"

#include "game/controls/factory/ControlFactory.h"
#include "game/controls/home/HomeListHeader.h"
#include "game/screens/home/HomeHeadsUpRandomGameDisplayer.h"

namespace brivio {

void HomeListItemRenderer::setData(const HomeSubScreenItemDescriptor& descriptor)
{
    std::visit([this](const auto& row) { show(row); }, descriptor);
    invalidate();
}

template<class Kind>
Kind& HomeListItemRenderer::reveal(Ptr<Kind>& child)
{
    // Created at first need and kept. A renderer that showed a header and then gets a spacer holds
    // both, with the header hidden.
    if (!child)
        child = add<Kind>();
    shown_ = child.get();
    for (const auto& each : children())
        each->setVisible(each == child);
    return *child;
}

void HomeListItemRenderer::show(const FullButtonRow& row)
{
    // The handler reads onTriggered_ when clicked, so a reused button serves its current row. It
    // calls a copy, as the action may rebuild the list and replace the member while it runs.
    if (!button_)
        button_ = addChild(ControlFactory::getButton({}, row.style, [this] { callIfSet(Callback(onTriggered_)); }));
    reveal(button_).setLabel(row.label);
    button_->setStyleName(row.style);
    onTriggered_ = row.onTriggered;
}

void HomeListItemRenderer::show(const SpacerRow& row)
{
    reveal(spacer_).setHeight(row.height);
}

void HomeListItemRenderer::show(const HeaderRow& row)
{
    reveal(header_).setTitle(row.title);
}

void HomeListItemRenderer::show(const HeadsUpRow& row)
{
    reveal(headsUp_).setData(row);
}

void HomeListItemRenderer::show(const RandomHeadsUpRow&)
{
    reveal(randomGame_).updateAvatar();
    randomGame_->setPlace(RowPlace::Last);
}

void HomeListItemRenderer::draw()
{
    // The width is set first because the height may depend on it. A row must have been set before,
    // as shown_ is null until then.
    shown_->setWidth(width());
    setMeasuredSize(0, ui::footprint(*shown_).height());
}

} // namespace brivio
