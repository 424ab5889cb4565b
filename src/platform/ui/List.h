#pragma once

#include "platform/ui/ListRow.h"
#include "platform/ui/Scroller.h"

#include <map>

namespace ui {

/// A vertical list that has controls only for the rows in view, and reuses them. Rows fill its width and may differ in
/// height. Children that are added to it do not scroll.
class ListView : public Scroller {
public:
    /// The gap and the padding count.
    void setLayout(const VerticalLayout& layout) { update(layout_, layout); }
    [[nodiscard]] int numItems() const { return static_cast<int>(heights_.size()); }

protected:
    ListView();

    [[nodiscard]] virtual ControlPtr makeRow() = 0;
    virtual void fillRow(Control& row, int index) = 0;
    [[nodiscard]] ControlPtr controlAt(int index) const;

    void itemsReset(int count);
    void itemInserted(int index);
    void itemRemoved(int index);
    void itemChanged(int index);

    QSizeF arrangeContent(const Room& view) override;
    void onScroll() override { invalidate(); }
    void applyStyle() override;
    void onDispose() override;

private:
    [[nodiscard]] double heightAt(int index) const;
    void recycleOutside(double top, double bottom);
    void recycle(int index);
    void shiftRows(int from, int by);
    Control& rowFor(int index);

    VerticalLayout layout_;
    std::vector<std::optional<double>> heights_; // as last measured
    double typicalHeight_ = 0; // stands in for the rows that have not been
    std::map<int, ControlPtr> rows_;
    std::vector<ControlPtr> spareRows_;
};

/// A Row is a control with `setData(const Item&)`, which is called again whenever it is to show another item. A row
/// with `setIndex(int index, int count)` is told where it stands before each `setData`, and again when that changes.
template<class Item = RowData, class Row = ListRow>
class List : public ListView {
public:
    using RowFactory = std::function<Ptr<Row>()>;

    List()
        : List([] { return make<Row>(); })
    {
    }

    explicit List(RowFactory factory)
        : factory_(std::move(factory))
    {
    }

    [[nodiscard]] const std::vector<Item>& items() const { return items_; }

    void setItems(std::vector<Item> items)
    {
        items_ = std::move(items);
        itemsReset(static_cast<int>(items_.size()));
    }

    void addItem(Item item) { insertItem(numItems(), std::move(item)); }

    void insertItem(int index, Item item)
    {
        items_.insert(items_.begin() + index, std::move(item));
        itemInserted(index);
        renumberRows();
    }

    void replaceItem(int index, Item item)
    {
        items_.at(index) = std::move(item);
        itemChanged(index);
    }

    void removeItem(int index)
    {
        items_.erase(items_.begin() + index);
        itemRemoved(index);
        renumberRows();
    }

    /// None for a row that is out of view.
    [[nodiscard]] Ptr<Row> rowAt(int index) const { return std::static_pointer_cast<Row>(controlAt(index)); }

private:
    [[nodiscard]] ControlPtr makeRow() override { return factory_(); }
    void fillRow(Control& row, int index) override
    {
        auto& typed = static_cast<Row&>(row);
        if constexpr (requires { typed.setIndex(index, index); })
            typed.setIndex(index, numItems());
        typed.setData(items_[index]);
    }

    void renumberRows()
    {
        if constexpr (requires(Row & row) { row.setIndex(0, 0); }) {
            for (int index = 0; index < numItems(); ++index) {
                if (const auto row = rowAt(index))
                    row->setIndex(index, numItems());
            }
        }
    }

    RowFactory factory_;
    std::vector<Item> items_;
};

} // namespace ui
