/*
 * Keeps friend rows in a scrolling list, ordered by name as the locale sorts them. Setting the
 * rows sorts them all, and adding one finds its place in a sorted copy. Replacing and removing go
 * by index and do nothing until rows have been set or added.
 */
#include "game/controls/friends/FriendList.h"

#include "platform/runtime/Locale.h"

namespace brivio {

namespace {

void sortByName(RefList<ListFriendData>& rows)
{
    // Stable, so friends of the same name keep the order they came in.
    std::ranges::stable_sort(
        rows, [](const auto& first, const auto& second) { return FriendList::compare(*first, *second) < 0; });
}

} // namespace

FriendList::FriendList(double paddingTop, double paddingBottom, double paddingLeft, double paddingRight)
{
    setElasticEdges(true);
    setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Auto);
    setShowsScrollBars(false);
    setClipContent(true);
    // The layout takes top, right, bottom, left, unlike the constructor: 1, 2, 3, 4 become 1, 4,
    // 2, 3.
    setLayout({.padding = {paddingTop, paddingRight, paddingBottom, paddingLeft}});
}

int FriendList::compare(const FriendData& first, const FriendData& second)
{
    return runtime::collate(first.name(), second.name());
}

void FriendList::setDataProvider(RefList<ListFriendData> rows)
{
    sortByName(rows);
    hasData_ = true;
    setItems(std::move(rows));
}

void FriendList::addItem(const Ref<ListFriendData>& row)
{
    // The sorted copy only serves to find the index, and the list itself receives a single
    // insertion. Bob added to Ann and Cid goes in at 1.
    RefList<ListFriendData> sorted = items();
    sorted.push_back(row);
    sortByName(sorted);
    hasData_ = true;
    insertItem(static_cast<int>(std::ranges::find(sorted, row) - sorted.begin()), row);
}

int FriendList::getItemIndex(const FriendData& row) const
{
    return ListFriendData::getItemIndexFromCollection(items(), row);
}

void FriendList::setItemAt(const Ref<ListFriendData>& row, int index)
{
    // Nothing is sorted here: the row takes the given index whatever its name.
    if (hasData_)
        replaceItem(index, row);
}

void FriendList::removeItemAt(int index)
{
    if (hasData_)
        removeItem(index);
}

} // namespace brivio
