#pragma once

#include "platform/ui/Label.h"

namespace ui {

/// A bar with items at both ends and, between them, either centre items or a title, which is narrowed to fit.
/// Items that are replaced are removed, not disposed.
class Header : public Control {
public:
    explicit Header(QString title = {});

    [[nodiscard]] const QString& title() const { return title_->text(); }
    void setTitle(QString title);
    void setTitleFormat(TextFormat format);
    [[nodiscard]] Label& titleRenderer() const { return *title_; }

    [[nodiscard]] const Objects& leftItems() const { return leftItems_; }
    void setLeftItems(Objects items) { replaceItems(leftItems_, std::move(items)); }
    void setCenterItems(Objects items) { replaceItems(centerItems_, std::move(items)); }
    void setRightItems(Objects items) { replaceItems(rightItems_, std::move(items)); }

    [[nodiscard]] const Insets& padding() const { return padding_; }
    void setPadding(const Insets& padding) { update(padding_, padding); }
    /// Between items, and between the title and the items beside it.
    void setGap(double gap) { update(gap_, gap); }
    void setTitleGap(double gap) { update(titleGap_, gap); }

protected:
    void arrange() override;
    void applyStyle() override;
    [[nodiscard]] bool followsChildren() const override { return true; }

private:
    void replaceItems(Objects& side, Objects items);
    [[nodiscard]] QSizeF measure(const Objects& items) const;
    void placeItems(const Objects& items, const QRectF& box, Align align) const;
    void placeTitle(const QRectF& room);

    Ptr<Label> title_;
    Objects leftItems_;
    Objects centerItems_;
    Objects rightItems_;
    Insets padding_;
    double gap_ = 0;
    double titleGap_ = 0;
};

} // namespace ui
