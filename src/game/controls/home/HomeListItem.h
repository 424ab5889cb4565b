#pragma once

#include "game/controls/home/HomeRow.h"
#include "platform/ui/Label.h"

namespace brivio {

/// The standard row: an icon, a bold line of markup over a plain one, and an accessory at the right.
/// A line that is too long is narrowed, and an empty one takes no room.
class HomeListItem : public HomeRow {
public:
    static constexpr double PADDING = 22;
    static constexpr double GAP = 8;

    /// The margin at either side is in design pixels.
    explicit HomeListItem(double margin = PADDING);

    // The icon or accessory that is replaced is disposed.
    [[nodiscard]] const ui::ObjectPtr& icon() const { return icon_; }
    [[nodiscard]] const ui::ObjectPtr& accessory() const { return accessory_; }
    void setIcon(ui::ObjectPtr icon) { replace(icon_, std::move(icon)); }
    void setAccessory(ui::ObjectPtr accessory) { replace(accessory_, std::move(accessory)); }

    void setTextTop(const vec::Markup& text);
    /// For a row whose top label takes a style that reads no markup.
    void setPlainTextTop(const QString& text);
    void setTextBottom(const QString& text);
    /// A player's name, cut short where the row is too narrow for it.
    void setNameTop(const QString& name);
    void setNameBottom(const QString& name);
    // For their styles and their wrapping.
    [[nodiscard]] ui::Label& topLabel() const { return *topLabel_; }
    [[nodiscard]] ui::Label& bottomLabel() const { return *bottomLabel_; }

protected:
    void draw() override;
    [[nodiscard]] bool followsChildren() const override { return true; }

private:
    void replace(ui::ObjectPtr& slot, ui::ObjectPtr object);
    void placeLabels(const QRectF& room) const;

    double margin_;
    ui::ObjectPtr icon_;
    ui::ObjectPtr accessory_;
    Ptr<ui::Label> topLabel_;
    Ptr<ui::Label> bottomLabel_;
};

} // namespace brivio
