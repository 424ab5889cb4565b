/*
 * Rebuilds the rows at the next draw after stale_ has been set, and otherwise just lays out those
 * in rows_. Subclasses fill rows_ from buildRows() through addHeading() and addRow().
 */
#include "platform/ui/GroupedList.h"

#include "platform/ui/StyleProvider.h"

namespace ui {

GroupedListView::GroupedListView()
{
    setHorizontalScrollPolicy(ScrollPolicy::Off);
    setHidesChildrenOutOfView(true);
}

void GroupedListView::setRowStyles(PositionStyles styles)
{
    // Or-ed, so that an unchanged value does not erase a mark that awaits its draw.
    stale_ |= update(rowStyles_, std::move(styles));
}

void GroupedListView::setDrawsUpperRowsOnTop(bool onTop)
{
    stale_ |= update(upperRowsOnTop_, onTop);
}

void GroupedListView::addRow(ControlPtr row, int index, int count)
{
    row->addStyleName(rowStyles_.at(index, count));
    rows_.push_back(std::move(row));
}

void GroupedListView::invalidateRows()
{
    stale_ = true;
    invalidate();
}

QSizeF GroupedListView::arrangeContent(const Room& view)
{
    Objects oldRows;
    if (std::exchange(stale_, false)) {
        oldRows.swap(rows_);
        buildRows();
        // Inserting at 0 reverses the order: rows A, B, C become children C, B, A, and A is drawn
        // last.
        for (const auto& row : rows_)
            content().addChildAt(row, upperRowsOnTop_ ? 0 : content().numChildren());
    }
    std::erase_if(rows_, [](const ObjectPtr& row) { return row->isDisposed(); });
    const QSizeF size = ui::arrange(layout_, rows_, view);

    // Only now have the new rows taken over the controls that pass from one row to the next.
    for (const auto& row : oldRows)
        row->dispose();
    return size;
}

void GroupedListView::applyStyle()
{
    styles<GroupedListView>().apply(*this);
}

} // namespace ui
