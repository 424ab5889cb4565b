#pragma once

#include "platform/ui/Button.h"

namespace ui {

/// The icon and the accessory belong to the data: a row that goes away hands them back undisposed.
struct RowData {
    ObjectPtr icon;
    /// The row's format reads it as markup: escape what comes from another player or a third party.
    vec::Markup label;
    ObjectPtr accessory;
};

/// The standard row: the icon, the label, and at the far right an accessory that takes its own touches.
class ListRow : public Button {
public:
    ListRow();

    void setData(const RowData& data);
    void setLabelWordWrap(bool wrap) { labelRenderer().setWordWrap(wrap); }

protected:
    void applyStyle() override;
    void onDispose() override;
};

/// The same row, with styles of its own.
class GroupedListRow : public ListRow {
protected:
    void applyStyle() override;
};

/// The standard heading of a group: a text on a background.
class GroupHeader : public Control {
public:
    GroupHeader();

    void setData(const QString& text) { label_->setText(text); }
    void setTextFormat(TextFormat format) { label_->setTextFormat(std::move(format)); }
    void setPadding(const Insets& padding) { update(padding_, padding); }

protected:
    void arrange() override;
    void applyStyle() override;
    [[nodiscard]] bool followsChildren() const override { return true; }

private:
    Ptr<Label> label_;
    Insets padding_;
};

} // namespace ui
