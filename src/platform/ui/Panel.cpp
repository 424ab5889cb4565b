/*
 * Frames a scroller's content with two bars by feeding their heights into the scroller's layout
 * pass. The setters store the title and items in the panel and pass them on only if a header
 * exists, so header() can build one from the stored values at any time. During arrange(),
 * measureFrame() comes first and lays out the bars to learn their heights, and placeFrame()
 * follows once the panel's own width is settled.
 */
#include "platform/ui/Panel.h"

#include "platform/ui/LayoutItem.h"
#include "platform/ui/StyleProvider.h"

namespace ui {

Panel::Panel(QString title)
    : title_(std::move(title))
{
}

void Panel::setTitle(QString title)
{
    title_ = std::move(title);
    if (header_)
        header_->setTitle(title_);
}

void Panel::setLeftItems(Objects items)
{
    leftItems_ = std::move(items);
    if (header_)
        header_->setLeftItems(leftItems_);
}

void Panel::setCenterItems(Objects items)
{
    centerItems_ = std::move(items);
    if (header_)
        header_->setCenterItems(centerItems_);
}

void Panel::setRightItems(Objects items)
{
    rightItems_ = std::move(items);
    if (header_)
        header_->setRightItems(rightItems_);
}

void Panel::setHeaderStyleName(const QString& name)
{
    if (update(headerStyleName_, name))
        dropHeader();
}

void Panel::dropHeader()
{
    // The items are taken out before the old header is disposed, because the panel still holds
    // them and hands the same objects to the next header. With header_ already null, header()
    // builds that one on its next call.
    if (const auto old = std::exchange(header_, nullptr)) {
        old->removeChildren();
        old->dispose();
    }
}

const Ptr<Header>& Panel::header()
{
    if (!header_) {
        header_ = make<Header>();
        header_->addStyleName(headerStyleName_);
        header_->setTitle(title_);
        header_->setLeftItems(leftItems_);
        header_->setCenterItems(centerItems_);
        header_->setRightItems(rightItems_);
        addPart(header_);
    }
    return header_;
}

void Panel::setFooter(ControlPtr footer)
{
    ObjectPtr part = std::exchange(footer_, std::move(footer));
    replacePart(part, footer_);
}

std::vector<ControlPtr> Panel::bars()
{
    return footer_ ? std::vector<ControlPtr>{header(), footer_} : std::vector<ControlPtr>{header()};
}

Insets Panel::measureFrame(Room& room)
{
    for (const auto& bar : bars()) {
        // Without a set width, a bar's natural width goes into the room's minimum. The scroller
        // then uses that room for the content and the measured size, so a wide title can widen the
        // panel.
        if (const auto width = explicitWidth())
            bar->assignLength(Direction::Horizontal, *width);
        else
            room.width.min = room.width.resolve(LayoutItem(*bar).naturalLength(Direction::Horizontal));
        bar->validate();
    }
    return {headerHeight(), 0, footerHeight(), 0};
}

void Panel::placeFrame()
{
    for (const auto& bar : bars()) {
        bar->assignLength(Direction::Horizontal, width());
        bar->validate();
        bar->setCulled(bar->height() <= 0);
    }
    if (footer_)
        place(*footer_, localBounds(), Align::Left, Align::Bottom);
}

void Panel::applyStyle()
{
    styles<Panel>().apply(*this);
}

} // namespace ui
