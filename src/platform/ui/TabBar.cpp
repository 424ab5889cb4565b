/*
 * Makes one toggle button per label while arranging and marks the one at the selected index. A tap
 * changes that index; the buttons take their selected state from it in arrange().
 */
#include "platform/ui/TabBar.h"

#include "platform/ui/StyleProvider.h"

namespace ui {

TabBar::TabBar(QStringList labels)
    : Group(HorizontalLayout{.horizontalAlign = Align::Justify, .verticalAlign = Align::Justify})
    , labels_(std::move(labels))
{
    setClipContent(false);
}

void TabBar::setSelectedIndex(int index)
{
    if (update(selectedIndex_, index))
        dispatchEventWith(CHANGE);
}

void TabBar::addTab(int index)
{
    const auto& tab = tabs_.emplace_back(factory_());
    tab->setLabel(labels_[index]);
    // A tap must not flip the button by itself, or tapping the selected tab would deselect it.
    tab->setToggle(false);
    tab->addStyleName(tabStyleName_);
    tab->onTriggered(this, [this, index] { setSelectedIndex(index); });
    addChild(tab);
}

void TabBar::arrange()
{
    for (int index = 0; index < labels_.size(); ++index) {
        if (index == std::ssize(tabs_))
            addTab(index);
        tabs_[index]->setSelected(index == selectedIndex_);
    }
    Group::arrange();
}

void TabBar::applyStyle()
{
    styles<TabBar>().apply(*this);
}

} // namespace ui
