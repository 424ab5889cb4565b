/*
 * Builds a pop-up list of products under an introduction, where the button of each row hands its
 * product to the buy callbacks. The overrides supply the row count, the rows and their order from
 * products_, and a ProductDescriptor compares rows by product id and label. The offer-wall product
 * is treated apart throughout: it goes first, its button is kept for freeBtn(), and it makes the
 * introduction leave more room below.
 */
#include "game/controls/store/StorePanelPopUp.h"

#include "game/assets/Assets.h"
#include "game/controls/LitPicture.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/store/CoinsShop.h"
#include "game/localization/getLS.h"
#include "game/theme/ButtonsTheme.h"
#include "game/theme/LabelsTheme.h"
#include "game/theme/ListsTheme.h"

#include <algorithm>

namespace brivio {

namespace {

// Design pixels.
constexpr double INTRODUCTION_MARGIN = 28;
/// Above the offer wall's free button, which the offer-wall hint points at from above: the arrow stands there
/// without hiding the introduction.
constexpr double POINTER_ROOM = 70;
/// The width of the light behind the coins, in widths of their picture.
constexpr double SHOWCASE_LIGHT_SPAN = 1.5;

bool isOfferWall(const Ref<StoreProductId>& product)
{
    return product->id == CoinsShop::OFFERWALL_PRODUCT_ID;
}

} // namespace

bool ProductDescriptor::isEqual(const Descriptor& other) const
{
    // The cast throws std::bad_cast for another kind of descriptor, so both rows must be
    // ProductDescriptors.
    return product->id == dynamic_cast<const ProductDescriptor&>(other).product->id;
}

bool ProductDescriptor::isUpToDate(const Descriptor& other) const
{
    // A changed label makes a row stale, except the offer wall's, which stays current whatever its
    // label.
    return isOfferWall(product) || label == other.label;
}

StorePanelPopUp::StorePanelPopUp(RefList<StoreProductId> products, const QString& title, BuyCallback onBuy,
                                 Callback onClose)
    : ListPanelPopUp(std::move(onClose))
    , products_(std::move(products))
    , onBuyCallbacks_{std::move(onBuy)}
{
    setTitle(title);
}

void StorePanelPopUp::initialize()
{
    ListPanelPopUp::initialize();
    const ui::Objects introduction{
        // The coins in a burst of golden light.
        display::make<LitPicture>(LitPicture::Art{ArtGroup::Secondary, "ShopCoins3Symbol"},
                                  LitPicture::Light{{ArtGroup::Look, "ShopCoinsBurst"}, SHOWCASE_LIGHT_SPAN}),
        ControlFactory::getLabel(getLS("SHOP_COINS_HINT"), LabelsTheme::POP_UP_MESSAGE, WordWrap::On),
    };
    const bool hasOfferWall = std::ranges::any_of(products_, isOfferWall);
    // With an offer-wall row the space below is 28 + 70 = 98 design pixels, otherwise 28.
    const double below = INTRODUCTION_MARGIN + (hasOfferWall ? POINTER_ROOM : 0);
    addChildAt(ControlFactory::getVGroup(introduction, {14_dp, dp({INTRODUCTION_MARGIN, 30, below}), Align::Center}),
               0);
}

QString StorePanelPopUp::getItemRendererName() const
{
    return ListsTheme::POPUP_SHOP_LIST_ITEM;
}

QString StorePanelPopUp::getLastItemRendererName() const
{
    return ListsTheme::POPUP_SHOP_LIST_LAST_ITEM;
}

DescriptorPtr StorePanelPopUp::getDescriptor(int index)
{
    const Ref<StoreProductId>& product = products_.at(index);
    // The button captures the product itself, not its index, so reordering products_ later does
    // not change what it buys.
    const auto button =
        ControlFactory::getButton(getLS("STD_FREE"), ButtonsTheme::BLUE_SMALL, bind([this, product] { buy(product); }));
    if (isOfferWall(product))
        freeBtn_ = button;

    const auto row = make<ProductDescriptor>();
    row->product = product;
    row->icon = ControlFactory::getSpacer({.width = 8});
    row->label = vec::OwnMarkup::descriptionOf(*product);
    row->accessory = button;
    return row;
}

void StorePanelPopUp::sortData()
{
    // A stable partition keeps the other products in their given order: A, wall, B becomes wall,
    // A, B.
    std::stable_partition(products_.begin(), products_.end(), isOfferWall);
}

void StorePanelPopUp::buy(const Ref<StoreProductId>& product)
{
    // Runs over a copy, because a callback may call addBuyCallback() and so reallocate the vector.
    // One added that way first runs on the next tap.
    for (const BuyCallback& callback : std::vector(onBuyCallbacks_))
        callIfSet(callback, product);
}

} // namespace brivio
