#pragma once

#include "platform/ui/ButtonGroup.h"
#include "platform/ui/ListRow.h"
#include "platform/ui/Scroller.h"

namespace ui {

/// A vertical list of groups whose rows all exist at once, and are made anew after any change of the data.
/// Children that are added to it do not scroll.
class GroupedListView : public Scroller {
public:
    void setLayout(const VerticalLayout& layout) { update(layout_, layout); }
    /// By a row's position in its group.
    void setRowStyles(PositionStyles styles);
    /// By default each row is drawn over the one above it.
    void setDrawsUpperRowsOnTop(bool onTop);

    /// Headings and rows from top to bottom, as of the last draw.
    [[nodiscard]] const Objects& rowControls() const { return rows_; }

protected:
    GroupedListView();

    /// Calls addHeading and addRow for all the data, in order.
    virtual void buildRows() = 0;
    void addHeading(ControlPtr heading) { rows_.push_back(std::move(heading)); }
    void addRow(ControlPtr row, int index, int count);
    void invalidateRows();

    QSizeF arrangeContent(const Room& view) override;
    void applyStyle() override;

private:
    VerticalLayout layout_;
    PositionStyles rowStyles_;
    Objects rows_;
    bool upperRowsOnTop_ = false;
    bool stale_ = true;
};

/// A Row is a control with `setData(const Item&)`, a Heading one with `setData(const QString&)`. A row is given its
/// data and its style name before it is initialised.
template<class Item, class Row = GroupedListRow, class Heading = GroupHeader>
class GroupedListOf : public GroupedListView {
public:
    struct Section {
        std::optional<QString> header;
        std::vector<Item> children;
    };

    [[nodiscard]] const std::vector<Section>& groups() const { return groups_; }
    void setGroups(std::vector<Section> groups) { editGroups() = std::move(groups); }
    /// One group without a heading.
    void setItems(std::vector<Item> items) { setGroups({Section{.children = std::move(items)}}); }

    /// For adding, replacing or removing in place: `list->editGroups()[0].children.push_back(row)`.
    [[nodiscard]] std::vector<Section>& editGroups()
    {
        invalidateRows();
        return groups_;
    }

private:
    void buildRows() override
    {
        for (const auto& [header, children] : groups_) {
            if (header)
                addHeading(filled<Heading>(*header));
            for (int index = 0, count = static_cast<int>(children.size()); index < count; ++index)
                addRow(filled<Row>(children[index]), index, count);
        }
    }

    template<class Kind>
    [[nodiscard]] static ControlPtr filled(const auto& data)
    {
        const auto control = make<Kind>();
        control->setData(data);
        return control;
    }

    std::vector<Section> groups_;
};

using GroupedList = GroupedListOf<RowData>;

} // namespace ui
