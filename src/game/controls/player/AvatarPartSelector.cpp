/*
 * Offers the parts of one type as a row of pages, with the chosen one in the middle. The choice is
 * a page index, and changes in three ways: from code, without a report; by a drag, which is
 * followed while the strip scrolls; or by a tap on a cell, which scrolls there and reports at most
 * once, at the end. The flags dragged_ and followsScroll_ keep scrolls started by the code from
 * being reported as a drag.
 */
#include "game/controls/player/AvatarPartSelector.h"

#include "game/Design.h"
#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/localization/getLS.h"
#include "game/model/BackendError.h"
#include "game/theme/LabelsTheme.h"
#include "platform/display/Quad.h"

namespace brivio {

namespace {

/// Design pixels from the strip's top left corner to its caption.
constexpr double CAPTION_INSET = 10;

QString captionOf(AvatarParts::Type partType)
{
    switch (partType) {
    case AvatarParts::TYPE_FACE: return getLS("AVATAR_PART_FACE");
    case AvatarParts::TYPE_HAIR: return getLS("AVATAR_PART_HAIR");
    case AvatarParts::TYPE_EYES: return getLS("AVATAR_PART_EYES");
    case AvatarParts::TYPE_MOUTH: return getLS("AVATAR_PART_MOUTH");
    case AvatarParts::TYPE_ACCESSORY: return getLS("AVATAR_PART_ACCESSORY");
    // The back layer of the hair follows the hair and has no strip of its own, so it gets no
    // caption.
    case AvatarParts::TYPE_BG_HAIR: break;
    }
    return {};
}

} // namespace

AvatarPartSelectorScrollContainer::AvatarPartSelectorScrollContainer()
    : ScrollContainer(ui::HorizontalLayout{.verticalAlign = Align::Middle})
{
    setScrollPolicies(ui::ScrollPolicy::On, ui::ScrollPolicy::Off);
    setSnapToPages(true);
    setShowsScrollBars(false);
}

AvatarPartSelectorPart::AvatarPartSelectorPart(ui::ObjectPtr picture, double width, double height, int pageIndex,
                                               std::function<void(int)> onTriggered)
    : pageIndex_(pageIndex)
    , onTriggered_(std::move(onTriggered))
{
    // An invisible quad gives the cell its full page size, however small the picture is.
    add<display::Quad>(width, height, display::WHITE, 0);
    ui::place(*addChild(std::move(picture)), QRectF(0, 0, width, height), Align::Center, Align::Middle);
    // A cell fires only for a touch that began on it and was neither cancelled nor turned into a
    // scroll.
    addEventListener(display::TOUCH_BEGAN, this, [this] { armed_ = true; });
    addEventListener(display::TOUCH_CANCELLED, this, [this] { armed_ = false; });
    addEventListener(display::TOUCH_ENDED, this, &AvatarPartSelectorPart::touchEnded);
}

void AvatarPartSelectorPart::onDispose()
{
    onTriggered_ = {};
    Container::onDispose();
}

void AvatarPartSelectorPart::touchEnded()
{
    // The exchange disarms the cell whatever follows, so one touch triggers at most once.
    if (!std::exchange(armed_, false) || !onTriggered_)
        return;
    onTriggered_(pageIndex_);
}

AvatarPartSelector::AvatarPartSelector(AvatarParts::Type partType, std::vector<int> list)
    : partType_(partType)
    , list_(std::move(list))
{
}

double AvatarPartSelector::designHeight() const
{
    // isFirst wins if both flags are set. The background is chosen in the same order, which keeps
    // height and picture in step.
    return isFirst ? HEIGHT_FIRST : isLast ? HEIGHT_LAST : HEIGHT;
}

void AvatarPartSelector::setSelectedPart(int page)
{
    // Kept even when the strip does not exist yet; set-up scrolls to it later.
    selectedPart_ = page;
    if (strip_)
        strip_->scrollToPage(page);
}

void AvatarPartSelector::initialize()
{
    const char* background = isFirst ? "AvatarSelectorFirstBG" : isLast ? "AvatarSelectorLastBG" : "AvatarSelectorBG";
    setBackground(AppAssets::getScale9(background));
    strip_ = add<AvatarPartSelectorScrollContainer>();
    addCells();
    // Over the strip's left end, which is blank while the first entry is chosen.
    caption_ = addChild(ControlFactory::getLabel(captionOf(partType_), LabelsTheme::CARD_CAPTION));
    caption_->setTouchable(false);
    // A touch that has become a scroll must not also count as a tap when the finger lifts.
    strip_->addEventListener(ui::Scroller::SCROLL_START, this, &AvatarPartSelector::disarmCells);
    strip_->addEventListener(ui::Scroller::BEGIN_INTERACTION, this, [this] { dragged_ = true; });
    strip_->addEventListener(ui::Scroller::SCROLL, this, &AvatarPartSelector::followScroll);
    strip_->addEventListener(ui::Scroller::SCROLL_COMPLETE, this, [this] {
        // The final page has to be read while dragged_ is still set, or followScroll would ignore
        // it.
        followScroll();
        dragged_ = false;
    });
    strip_->scrollToPage(selectedPart_);
}

void AvatarPartSelector::addCells()
{
    for (int page = 0; page < std::ssize(list_); ++page) {
        cells_.push_back(strip_->addChild(make<AvatarPartSelectorPart>(
            pictureOf(list_[page]), dp(PAGE_SIZE), dp(designHeight()), page, bind(&AvatarPartSelector::triggerPage))));
    }
}

ui::ObjectPtr AvatarPartSelector::pictureOf(int partNumber) const
{
    if (partType_ == AvatarParts::TYPE_HAIR)
        return AvatarParts::getCompleteHair(partNumber);
    return AvatarParts::get(partType_, partNumber);
}

void AvatarPartSelector::draw()
{
    setMeasuredSize(0, dp(designHeight()));
    const QRectF inner = dp(Insets(0, MARGIN)).shrink(localBounds());
    // The strip is one page wide, so that one page of scrolling is one part. If the inner width
    // were 300 and a page 100, the outset below would add (300 - 100) / 2 = 100 on each side.
    strip_->setSize(dp(PAGE_SIZE), height());
    ui::place(*strip_, inner, Align::Center, Align::Top);
    // The neighbours show on both sides of the middle page, and take the finger there too.
    const double side = std::max(0.0, (inner.width() - dp(PAGE_SIZE)) / 2);
    strip_->setViewOutset(Insets(0, side));
    caption_->setPosition(inner.left() + dp(CAPTION_INSET), dp(CAPTION_INSET));
}

void AvatarPartSelector::followScroll()
{
    // During a drag each new page is reported as it is reached, and repeated events on the same
    // page are not.
    if (!dragged_ || !followsScroll_ || strip_->pageIndex() == selectedPart_)
        return;
    selectedPart_ = strip_->pageIndex();
    callIfSet(onChange);
}

void AvatarPartSelector::disarmCells()
{
    for (const auto& cell : cells_)
        cell->onContainerScroll();
}

void AvatarPartSelector::triggerPage(int page)
{
    // Following is off while the strip moves, so the pages passed on the way are not reported. The
    // target is selected once the scroll's time is up.
    followsScroll_ = false;
    strip_->scrollToPage(page, TAP_SCROLL_DURATION);
    after(TAP_SCROLL_DURATION, [this, page] {
        followsScroll_ = true;
        select(page);
    });
}

void AvatarPartSelector::select(int page)
{
    // A tap on the page already chosen reports nothing.
    if (page == selectedPart_)
        return;
    selectedPart_ = page;
    callIfSet(onChange);
}

} // namespace brivio
