/*
 * Shows a panel whose rows come from virtual functions of the derived class. refresh() empties the
 * list, lets that class sort its data, then fetches the descriptors by index and merges those that
 * stand for the same item. A press on the close button runs the close callbacks and then removes
 * the panel.
 */
#include "game/controls/dialogs/ListPanelPopUp.h"

#include "game/assets/Assets.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/theme/ControlThemes.h"
#include "game/theme/ListsTheme.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Logger.h"
#include "platform/ui/PopUps.h"

namespace brivio {

namespace {

const runtime::Logger logger{"ListPanelPopUp"};

constexpr double MARGIN = 40;
constexpr double PADDING_BOTTOM = 8;

} // namespace

ListPanelPopUp::ListPanelPopUp(std::function<void()> onClose)
    : Panel("NO TITLE !")
    , onCloseCallbacks_{std::move(onClose)}
    , list_(add<ui::GroupedList>())
{
}

// The virtual functions are asked here and not in the constructor, where calls would not reach the
// derived class.
void ListPanelPopUp::initialize()
{
    setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Off);
    setLayout(ui::VerticalLayout{.padding = dp({0, 0, PADDING_BOTTOM})});
    setBackground(SecondaryAssets::getScale9("PopUpBG"));
    setWidth(display::stage().width() - 2 * dp(MARGIN));
    setMaxHeight(display::stage().height() - 2 * dp(MARGIN));
    setHeaderStyleName(HeadersTheme::ALERT_ORANGE);
    setLeftItems(getHeaderLeftbutton());
    setRightItems(getHeaderRightbutton());

    list_->setScrollPolicies(ui::ScrollPolicy::Off, getVerticalScrollPolicy());
    // A lone row is also the last one, so it takes the last row's style.
    list_->setRowStyles(
        {.all = getItemRendererName(), .last = getLastItemRendererName(), .single = getLastItemRendererName()});
    refresh();
}

void ListPanelPopUp::draw()
{
    Panel::draw();
    // The list may fill what header and footer leave: a maximum of 800 with a header of 90 and no
    // footer gives 710.
    list_->setMaxHeight(maxHeight() - headerHeight() - footerHeight());
}

void ListPanelPopUp::refresh()
{
    eraseDataProvider();
    // Sorting precedes the loop, because the indexes passed to getDescriptor() refer to the sorted
    // data.
    sortData();
    for (int index = 0; index < getCountDescriptors(); ++index)
        addDescriptor(getDescriptor(index));

    std::vector<ui::RowData> rows;
    // The list receives only the RowData part of a descriptor; the comparisons stay with
    // descriptors_.
    for (const DescriptorPtr& descriptor : descriptors_)
        rows.push_back(*descriptor);
    list_->setItems(std::move(rows));
}

// A repeated item keeps the place of its first row, and its content is replaced only if the
// newcomer shows something more. Items A, B and a newer A give two rows, the newer A and then B.
void ListPanelPopUp::addDescriptor(const DescriptorPtr& descriptor)
{
    const auto same = std::ranges::find_if(descriptors_, [&](const auto& row) { return descriptor->isEqual(*row); });
    if (same == descriptors_.end())
        descriptors_.push_back(descriptor);
    else if (!descriptor->isUpToDate(**same))
        *same = descriptor;
}

void ListPanelPopUp::eraseDataProvider()
{
    descriptors_.clear();
    list_->setItems({});
}

void ListPanelPopUp::addCloseCallback(std::function<void()> callback)
{
    onCloseCallbacks_.push_back(std::move(callback));
}

ui::Objects ListPanelPopUp::getHeaderLeftbutton()
{
    return {ControlFactory::getButton({}, ButtonsTheme::CLOSE_ORANGE, bind(&ListPanelPopUp::closeBtnHandler))};
}

QString ListPanelPopUp::getItemRendererName() const
{
    return ListsTheme::POPUP_LIST_ITEM;
}

QString ListPanelPopUp::getLastItemRendererName() const
{
    return ListsTheme::POPUP_LIST_LAST_ITEM;
}

void ListPanelPopUp::closeBtnHandler()
{
    logger.info("Closing panel {0}", title());
    // Loops over a copy, because a callback may add another and so invalidate the iteration. Empty
    // ones are skipped; the constructor stores one when it is given no function.
    for (const auto& callback : std::vector(onCloseCallbacks_)) {
        if (callback)
            callback();
    }
    removeIfPopup();
}

void ListPanelPopUp::removeIfPopup()
{
    ui::PopUps::remove(shared(), true);
}

void ListPanelPopUp::showLoading()
{
    // Built on first use and reused until hideLoading() disposes of it and empties the pointer,
    // after which the next call builds a new one.
    if (!loading_) {
        loading_ = ControlFactory::getHGroup({make<LoadingDialog>(QString(), LoadingDialog::ROTATING_DARK)},
                                             {0, 10_dp, Align::Center, Align::Middle});
        loading_->setHeight(110_dp);
    }
    addChild(loading_);
}

void ListPanelPopUp::hideLoading()
{
    if (loading_)
        std::exchange(loading_, nullptr)->dispose();
}

} // namespace brivio
