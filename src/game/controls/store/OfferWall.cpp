/*
 * Shows a full-screen list of offers that earn coins or tickets, with a rewarded video on top when
 * one is ready. A wall is opened with a kind, which settles the reward, the button style and the
 * analytics label. It shows a loading dialog while the offers are fetched, and showOffers then
 * builds either the list or a message that there is nothing. The video row comes and goes by
 * itself: it is proposed, played, paid, removed and proposed again, while the offers' rows stay as
 * they were built.
 */
#include "game/controls/store/OfferWall.h"

#include "game/ads/Ads.h"
#include "game/ads/natives/supersonic/SupersonicNativeAdsProvider.h"
#include "game/analytics/Analytics.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/analytics/ConversionTracking.h"
#include "game/art/Art.h"
#include "game/assets/AppBackground.h"
#include "game/assets/Assets.h"
#include "game/assets/NativeArt.h"
#include "game/backend/Config.h"
#include "game/controls/IconLoader.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/store/CoinsShop.h"
#include "game/controls/store/TicketsWindow.h"
#include "game/data/AppleValidation.h"
#include "game/data/GameData.h"
#include "game/localization/getLS.h"
#include "game/theme/ButtonsTheme.h"
#include "game/theme/LabelsTheme.h"
#include "game/theme/ListsTheme.h"
#include "game/theme/TweenPopUpManager.h"
#include "platform/display/Stage.h"
#include "platform/vector/Container.h"
#include "platform/vector/Shape.h"

namespace brivio {

// What sets one wall apart from another. The reward is held as functions, because the amount may
// come from the configuration and is read when a video row is made; payForVideo has to give the
// same currency that rewardType asks offers for.
struct OfferWall::Kind {
    const char* rewardType;
    const char* analyticsType;
    const char* buttonStyle;
    int (*videoReward)();
    void (*payForVideo)(Callback onOk);
};

namespace {

constexpr double APP_ICON_SIZE = 70;
constexpr int APP_INSTALL_SEGMENT = 1;
constexpr double CARD_GAP = 16;

constexpr OfferWall::Kind coinsKind(const char* analyticsType)
{
    return {SupersonicProject::REWARD_TYPE_COINS, analyticsType, ButtonsTheme::GREEN_SMALL_COINS_RIGHT,
            [] { return Config::getInt("COINS_FOR_INCENTIVE_AD"); }, CoinsShop::giveFreeCoins};
}

// The two coin kinds differ in their analytics label alone, which tells walls opened from the
// alert apart.
constexpr OfferWall::Kind TYPE_COINS = coinsKind("Coins");
constexpr OfferWall::Kind TYPE_COINS_ALERT = coinsKind("Coins alert");
constexpr OfferWall::Kind TYPE_TICKETS{
    SupersonicProject::REWARD_TYPE_TICKETS, "Ticket", ButtonsTheme::GREEN_SMALL_TICKETS_RIGHT,
    [] { return TicketsWindow::TICKETS_FOR_INCENTIVE_AD; }, TicketsWindow::giveTicketsForFree};

// The properties apply to the next pop-up, so they are set right before the wall is added. Going
// back runs close, as the wall's own button does, so onClose is not skipped.
void open(const OfferWall::Kind& kind, Callback onClose)
{
    TweenPopUpManager::setNextPopUpProperties({.appearFrom = Align::Right, .disappearTo = Align::Right});
    const auto wall = make<OfferWall>(kind, std::move(onClose));
    ui::PopUps::add(wall,
                    {.overlayFactory = AppTheme::invisibleOverlayFactory, .onBack = wall->bind(&OfferWall::close)});
}

display::TexturePtr drawVideoIcon()
{
    const QRectF square(0, 0, APP_ICON_SIZE, APP_ICON_SIZE);
    const auto plate = make<vec::Shape>();
    // The plate is drawn in design units and the texture made at App::scale, so the radius is
    // divided by the scale to come out the same in pixels at every scale.
    plate->fillRoundedRect(square, IconLoader::DEFAULT_MASK_RADIUS / 2 / App::scale, QColor(0x0C5B76));
    const auto pictogram = art::symbols().create("VideoSymbol");
    // The symbol's bounds need not start at its origin, so their centre is subtracted to put the
    // drawing, not the origin, in the middle.
    pictogram->setPosition(square.center() - pictogram->bounds().center());
    vec::Container icon;
    icon.addChild(plate);
    icon.addChild(pictogram);
    return getTextureFromNativeArt(icon, App::scale);
}

/// A title with a dash already says what to do.
vec::Markup labelOf(const NativeAd& offer)
{
    const QString title = offer.getAppName();
    // The dash counts only with spaces around it: "Farm Quest - Reach level 5" gets no hint, while
    // "Tic-Tac Farm" still gets one if it is an app install.
    const bool needsHint = offer.getType() == APP_INSTALL_SEGMENT && !title.contains(" - ") && !title.contains(" – ");
    return ListsTheme::getOfferwallText(title, needsHint ? getLSMarkup("OFFERWALL_DESCRIPTION") : vec::Markup());
}

} // namespace

// The functions that open a wall do not ask this themselves; it is for their callers to check
// first.
bool OfferWall::canBeShown()
{
    return GameData::isSignedIn() && GameData::isNonPayingUser() && !AppleValidation::isInValidation();
}

void OfferWall::showCoinsOfferwall(Callback onClose)
{
    open(TYPE_COINS, std::move(onClose));
}

void OfferWall::showCoinsAlertOfferwall(Callback onClose)
{
    open(TYPE_COINS_ALERT, std::move(onClose));
}

void OfferWall::showTicketsOfferwall(Callback onClose)
{
    open(TYPE_TICKETS, std::move(onClose));
}

OfferWall::OfferWall(const Kind& kind, Callback onClose)
    : Panel(getLS("OFFERWALL_TITLE"))
    , kind_(kind)
    , onClose_(std::move(onClose))
{
    log(AnalyticsEvent::SAW_OFFERWALL);
}

void OfferWall::initialize()
{
    setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Off);
    setLayout(ui::AnchorLayout{});
    setBackground(SecondaryAssets::getScale9("PopUpListLastItemUp"));
    setSize(display::stage().size());
    setLeftItems({ControlFactory::getButton({}, ButtonsTheme::BACK, bind(&OfferWall::close))});
    // The game's own backdrop, for the cards of the offers and of the message that there are none.
    addAnchored(make<ui::Group>(), ui::Anchors::fill())->setBackground(make<AppBackground>());
    // Stored before the fetch starts, because showOffers disposes of it and would find nothing if
    // the answer came at once.
    loading_ = addAnchored(make<LoadingDialog>(QString(), LoadingDialog::ROTATING_DARK), ui::Anchors::centered());
    Ads::supersonicAdsProvider().fetchOfferwallAds(kind_.rewardType, bind(&OfferWall::showOffers));
}

// Meant for one answer per wall, as loading_ is null afterwards. The video is proposed before the
// test for emptiness, so that a video alone is enough for a list.
void OfferWall::showOffers(const RefList<NativeAd>& offers)
{
    std::exchange(loading_, nullptr)->dispose();
    proposeVideo();
    if (offers.empty() && !videoRow_)
        return showEmptyMessage();
    for (const Ref<NativeAd>& offer : offers)
        offerRows_.push_back(offerRow(offer));

    list_ = addAnchored(make<ui::GroupedList>(), ui::Anchors::fill());
    list_->setLayout({.gap = dp(CARD_GAP), .padding = dp(Insets(CARD_GAP))});
    list_->setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Auto);
    list_->setElasticEdges(false);
    list_->setRowStyles({.all = ListsTheme::POPUP_OFFERWALL_LIST_ITEM});
    showRows();
}

void OfferWall::showRows()
{
    // The first proposal comes before the list exists; the row waits in videoRow_ until showOffers
    // calls this again.
    if (!list_)
        return;
    // Works on a copy, so offerRows_ holds offers alone and the video can be put in front or left
    // out without building them again.
    std::vector<ui::RowData> rows = offerRows_;
    if (videoRow_)
        rows.insert(rows.begin(), *videoRow_);
    list_->setItems(std::move(rows));
}

void OfferWall::showEmptyMessage()
{
    // The message keeps its own inset from the pop-up's edges, a little wider than the card behind it, which stands in
    // line with the offers' cards; its short centred lines stay on the card.
    const double overhang = dp(AppTheme::DEFAULT_PADDING) - dp(CARD_GAP);
    // The card's own inset and the overhang add up to the default padding: if that were 24 units,
    // they would be 16 and 8.
    const auto card = make<ui::Group>(ui::VerticalLayout{
        .gap = dp(CARD_GAP), .padding = {dp(2 * CARD_GAP), overhang}, .horizontalAlign = Align::Center});
    card->setBackground(AppAssets::getScale9("ListSingleItemUp"));
    card->setClipContent(false);
    card->addChild(SecondaryAssets::getFixed("LoadingJumpingLemonSymbol"));
    const auto message =
        ControlFactory::getLabel(getLS("OFFERWALL_NO_OFFERS"), LabelsTheme::POP_UP_MESSAGE, WordWrap::On);
    message->setPercentSize({.width = 100});
    card->addChild(message);
    addAnchored(card, {.right = dp(CARD_GAP), .left = dp(CARD_GAP), .verticalCenter = 0});
}

ui::RowData OfferWall::offerRow(const Ref<NativeAd>& offer)
{
    // Holds a reference to the offer, which the button needs long after the fetched list has gone.
    const auto follow = [this, offer] {
        log(AnalyticsEvent::CLICKED_OFFERWALL_OFFER);
        ConversionTracking::sendClickEvent();
        offer->onAdClicked();
    };
    return {make<IconLoader>(offer->getImageURL(), QSizeF(APP_ICON_SIZE, APP_ICON_SIZE)), labelOf(*offer),
            rewardButton(offer->getRewardAmount(), bind(follow))};
}

Ptr<ui::Button> OfferWall::rewardButton(int amount, Callback onTriggered) const
{
    return ControlFactory::getButton("+ " + QString::number(amount), kind_.buttonStyle, std::move(onTriggered));
}

void OfferWall::proposeVideo()
{
    if (videoRow_ || !Ads::shouldShowIncentiveInterstitial())
        return;
    // When no video is ready, one is fetched and this method is called again, starting with the
    // same checks. An existing row ends it early, so there is at most one video row.
    if (!Ads::ensureCanShowIncentiveInterstitial())
        return Ads::fetchNextIncentiveInterstitial(bind(&OfferWall::proposeVideo));
    // Drawn for the first video and kept for those that follow.
    if (!videoIcon_)
        videoIcon_ = drawVideoIcon();
    videoRow_ = {make<display::Image>(videoIcon_), getLSMarkup("OFFERWALL_VIDEO"),
                 rewardButton(kind_.videoReward(), bind(&OfferWall::playVideo))};
    showRows();
    log(AnalyticsEvent::SAW_INCENTIVIZED_AD_BUTTON);
}

void OfferWall::playVideo()
{
    // The flag is set by the very test that reads it, so a second press is ignored until
    // replaceVideo clears it.
    if (!videoRow_ || std::exchange(isVideoPending_, true))
        return;
    // The payment function is taken out of the kind and uses nothing of the wall, so paying does
    // not depend on the wall. It comes before the row is replaced.
    Ads::showIncentiveInterstitial([pay = kind_.payForVideo, replace = bind(&OfferWall::replaceVideo)] {
        pay({});
        replace();
    });
}

void OfferWall::replaceVideo()
{
    isVideoPending_ = false;
    // The row has to go before the next proposal, which would otherwise return at once. Until
    // another video is ready, the list shows the offers without one.
    videoRow_.reset();
    showRows();
    proposeVideo();
}

void OfferWall::log(const char* event) const
{
    Analytics::logGlobalEvent(event, {{"Type", kind_.analyticsType}});
}

void OfferWall::close()
{
    // The callback is taken out before it runs, so a second close, even from within the callback,
    // does not run it again.
    callIfSet(std::exchange(onClose_, {}));
    ui::PopUps::dismiss(shared());
}

} // namespace brivio
