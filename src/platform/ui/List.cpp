/*
 * Keeps a vertical list scrollable while only the rows in view have controls. rows_ maps item
 * indices to placed controls, spareRows_ holds those waiting for reuse, and heights_ has an entry
 * for each item, empty until it is measured. Changes to the items update these and invalidate; the
 * next arrangeContent then places, recycles and fills rows.
 */
#include "platform/ui/List.h"

#include "platform/ui/StyleProvider.h"

namespace ui {

ListView::ListView()
{
    setHorizontalScrollPolicy(ScrollPolicy::Off);
}

ControlPtr ListView::controlAt(int index) const
{
    const auto row = rows_.find(index);
    return row == rows_.end() ? nullptr : row->second;
}

void ListView::itemsReset(int count)
{
    // Last to first, so that each control is most likely to get the same kind of row again.
    while (!rows_.empty())
        recycle(rows_.rbegin()->first);
    heights_.resize(count);
    invalidate();
}

void ListView::itemInserted(int index)
{
    heights_.emplace(heights_.begin() + index);
    shiftRows(index, 1);
}

void ListView::itemRemoved(int index)
{
    // The row has to go before the shift, which would otherwise move it to index - 1, onto its
    // neighbour. With rows 3, 4 and 5, removing 4 leaves 3 and 4.
    recycle(index);
    heights_.erase(heights_.begin() + index);
    shiftRows(index, -1);
}

void ListView::itemChanged(int index)
{
    if (const auto row = controlAt(index))
        fillRow(*row, index);
    invalidate();
}

void ListView::shiftRows(int from, int by)
{
    // Map keys cannot be changed in place, so the map is emptied and rebuilt.
    for (auto& [index, row] : std::exchange(rows_, {}))
        rows_.emplace(index >= from ? index + by : index, std::move(row));
    invalidate();
}

void ListView::recycle(int index)
{
    if (auto row = rows_.extract(index)) {
        row.mapped()->removeFromParent();
        spareRows_.push_back(std::move(row.mapped()));
    }
}

void ListView::recycleOutside(double top, double bottom)
{
    // Iterates over a copy, because recycle takes entries out of rows_. Disposed rows pass through
    // the spares and are dropped from there below.
    for (const auto& [index, row] : std::map(rows_)) {
        if (row->isDisposed() || row->y() > bottom || row->y() + row->height() < top)
            recycle(index);
    }
    std::erase_if(spareRows_, [](const ControlPtr& row) { return row->isDisposed(); });
}

Control& ListView::rowFor(int index)
{
    if (const auto row = controlAt(index))
        return *row;
    if (spareRows_.empty())
        spareRows_.push_back(makeRow());
    // Spares are taken from the back, so after a reset, which recycles row 0 last, index 0 gets
    // its old control again.
    const ControlPtr row = rows_[index] = std::move(spareRows_.back());
    spareRows_.pop_back();
    fillRow(*row, index);
    content().addChild(row);
    return *row;
}

double ListView::heightAt(int index) const
{
    return heights_[index].value_or(typicalHeight_);
}

QSizeF ListView::arrangeContent(const Room& view)
{
    const double top = verticalScrollPosition();
    const double bottom = top + view.height.limit();
    const auto rowWidth = view.less(layout_.padding).width.known();

    // Rows move to where they now belong before those out of view are picked for reuse.
    double y = layout_.padding.top;
    auto placed = rows_.begin();
    for (int index = 0; placed != rows_.end(); y += heightAt(index++) + layout_.gap) {
        if (placed->first == index)
            (placed++)->second->setY(y);
    }
    recycleOutside(top, bottom);

    double widest = 0;
    y = layout_.padding.top;
    for (int index = 0; index < numItems(); y += heightAt(index++) + layout_.gap) {
        // Skipped rows still add their known or typical height to y. With rows of 40, no gap or
        // padding and a view from 200 to 400, rows 4 to 10 are kept, as touching an edge counts as
        // in view. Until there is a typical height, no row is skipped.
        if (typicalHeight_ > 0 && (y > bottom || y + heightAt(index) < top))
            continue;
        Control& row = rowFor(index);
        row.assignLength(Direction::Horizontal, rowWidth);
        row.validate();
        row.setPosition(layout_.padding.left, y);
        heights_[index] = row.height();
        widest = std::max(widest, row.width());
        if (typicalHeight_ <= 0)
            typicalHeight_ = row.height();
    }
    content().sortChildren([](const Object& a, const Object& b) { return a.y() < b.y(); });
    // The loop adds a gap after the last row too, which is taken off again: three rows of 40 with
    // gaps of 10 need 140, not 150.
    return {widest + layout_.padding.horizontal(), y - (numItems() > 0 ? layout_.gap : 0) + layout_.padding.bottom};
}

void ListView::applyStyle()
{
    styles<ListView>().apply(*this);
}

void ListView::onDispose()
{
    // Spare rows have been removed from their parent, so they are disposed one by one here.
    for (const auto& row : std::exchange(spareRows_, {}))
        row->dispose();
    rows_.clear();
    Scroller::onDispose();
}

} // namespace ui
