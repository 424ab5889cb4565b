/*
 * Turns row descriptors into the controls of a grouped list. A descriptor is a function kept as
 * the list's data; the item renderer calls it when it initializes, and tells it whether the row
 * closes its group. The static methods capture what a kind of row needs and put off making the
 * control until then.
 */
#include "game/controls/home/HomeGroupedList.h"

#include "game/controls/home/HomeListHeader.h"
#include "game/controls/home/HomeListItem.h"
#include "game/controls/tournament/CupRows.h"
#include "game/theme/ListsTheme.h"

namespace brivio {

namespace {

constexpr double headerMargin = 15;
constexpr double rowMargin = 15;

} // namespace

HomeGroupedListItemRenderer::HomeGroupedListItemRenderer()
    : Group(ui::VerticalLayout())
{
    setClipContent(false);
}

void HomeGroupedListItemRenderer::initialize()
{
    // The descriptor and the style names must be in place by now, since they are read here and the
    // result is added as the child.
    addChild(descriptor_(styleNames().contains(ListsTheme::LAST_ITEM_RENDERER)));
}

void HomeGroupedListHeaderRenderer::setData(const QString& header)
{
    setLayout(ui::VerticalLayout{.padding = dp({headerMargin, 0, 0})});
    if (!header.isEmpty())
        add<HomeListHeader>(header);
}

HomeGroupedList::HomeGroupedList(const Insets& insets)
{
    setLayout({.padding = dp(insets)});
    // A single row also closes its group, so both cases share one style name and the renderer
    // needs one test.
    setRowStyles({.last = ListsTheme::LAST_ITEM_RENDERER, .single = ListsTheme::LAST_ITEM_RENDERER});
}

HomeRowDescriptor HomeGroupedList::getStandardDataDescriptor(ui::ObjectPtr icon, vec::Markup topLabel,
                                                             QString bottomLabel, ui::ObjectPtr accessory)
{
    // Each call makes a new row, but the captured icon and accessory are the same objects every
    // time and move to the newest row.
    return [=](bool isLastItem) {
        auto row = make<HomeListItem>(rowMargin);
        row->setPlace(underHeader(isLastItem));
        row->setIcon(icon);
        row->setTextTop(topLabel);
        row->setTextBottom(bottomLabel);
        row->setAccessory(accessory);
        return row;
    };
}

HomeRowDescriptor HomeGroupedList::getCustomDataDescriptor(ui::ControlPtr content)
{
    return [content = std::move(content)](bool) { return content; };
}

HomeRowDescriptor HomeGroupedList::getCupDataDescriptor(const CupRow& cup)
{
    return [cup](bool) { return make<HomeCupRenderer>(cup); };
}

HomeRowDescriptor HomeGroupedList::getCupHeaderDataDescriptor(const CupRow& cup)
{
    return [cup](bool) { return make<HomeCupHeader>(cup); };
}

HomeRowDescriptor HomeGroupedList::getChampionshipDataDescriptor(const ChampionshipRow& championship)
{
    return [championship](bool isLastItem) { return make<HomeChampionshipRenderer>(championship, isLastItem); };
}

} // namespace brivio
