#pragma once

#include "platform/ui/Header.h"
#include "platform/ui/ScrollContainer.h"

namespace ui {

/// A scroll container between a header and an optional footer.
class Panel : public ScrollContainer {
public:
    explicit Panel(QString title = {});

    [[nodiscard]] const QString& title() const { return title_; }
    void setTitle(QString title);
    [[nodiscard]] const Objects& leftItems() const { return leftItems_; }
    void setLeftItems(Objects items);
    void setCenterItems(Objects items);
    void setRightItems(Objects items);

    /// Changing either makes the header anew, with the same title and items.
    void setHeaderStyleName(const QString& name);
    /// Made when it is first needed, which is at the first draw at the latest.
    [[nodiscard]] const Ptr<Header>& header();

    [[nodiscard]] const ControlPtr& footer() const { return footer_; }
    void setFooter(ControlPtr footer);

    /// As of the last draw; 0 for none.
    [[nodiscard]] double headerHeight() const { return header_ ? header_->height() : 0; }
    [[nodiscard]] double footerHeight() const { return footer_ ? footer_->height() : 0; }

protected:
    [[nodiscard]] Insets measureFrame(Room& room) override;
    void placeFrame() override;
    void applyStyle() override;

private:
    void dropHeader();
    [[nodiscard]] std::vector<ControlPtr> bars();

    QString title_;
    Objects leftItems_;
    Objects centerItems_;
    Objects rightItems_;
    QString headerStyleName_;
    Ptr<Header> header_;
    ControlPtr footer_;
};

} // namespace ui
