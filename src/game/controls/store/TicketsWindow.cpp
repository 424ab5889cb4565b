/*
 * Shows a pop-up with the ways to get tickets and, on closing, picks the callbacks to run by
 * comparing the tickets held then with the fee. initialize() adds the countdown and the two
 * buttons only where each applies, and arrangeContent() fits the tray around whichever buttons
 * there are. A change of tickets that leaves no regeneration cycle running removes the countdown
 * while the window stays open. giveTicketsForFree() needs no window: it credits the tickets and
 * then thanks the player.
 */
#include "game/controls/store/TicketsWindow.h"

#include "game/analytics/Analytics.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/assets/Assets.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/social/ticketrequest/TicketRequestManager.h"
#include "game/controls/store/OfferWall.h"
#include "game/controls/tickets/TicketsWindowCountdown.h"
#include "game/data/GameData.h"
#include "game/data/Tickets.h"
#include "game/event/AppEvent.h"
#include "game/localization/getLS.h"
#include "game/social/Social.h"
#include "game/theme/ButtonsTheme.h"
#include "game/theme/ControlThemes.h"
#include "game/theme/LabelsTheme.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Logger.h"
#include "platform/ui/Group.h"

namespace brivio {

namespace {

const runtime::Logger logger{"TicketsWindow"};

void askFriends()
{
    if (Social::hasFacebookSession())
        return TicketRequestManager::askForTicket();
    // Both callbacks share this wait. `reconnected` releases it and starts askFriends() over,
    // which checks the session again; the other callback only releases it and asks nobody.
    auto wait = LoadingDialog::wait();
    const auto reconnected = [wait]() mutable {
        wait.release();
        askFriends();
    };
    TicketRequestManager::reconnectWithFacebook(reconnected, wait.releaser());
}

/// Both ways share one style; the free tickets, which cost nothing and come at once, take the whole width, and asking
/// friends, which waits on them, stands narrower under it.
constexpr double FIRST_WAY_WIDTH = 100;
constexpr double SECOND_WAY_WIDTH = 72;
/// Design pixels by which the tray behind the ways reaches past them.
constexpr double TRAY_OVERHANG_X = 18;
constexpr double TRAY_OVERHANG_Y = 14;
/// How far a notch of the tray's sides reaches past its edge.
constexpr double NOTCH_OVERHANG = 2;

Ptr<ui::Button> wayButton(const QString& label, Callback onTriggered, double percentWidth)
{
    auto button = ControlFactory::getButton(label, ButtonsTheme::BLUE, std::move(onTriggered));
    button->setPercentSize({.width = percentWidth});
    return button;
}

} // namespace

void TicketsWindow::show(int fee, Callback onEnoughTickets, Callback onNotEnoughTickets)
{
    logger.info("Showing the tickets window for a fee of {0}.", fee);
    ui::PopUps::add(make<TicketsWindow>(fee, std::move(onEnoughTickets), std::move(onNotEnoughTickets)));
}

void TicketsWindow::giveTicketsForFree(Callback onOk)
{
    // The tickets are credited before the thanks appear, so they do not depend on the alert being
    // closed.
    GameData::earnTicketsForAd(TICKETS_FOR_INCENTIVE_AD);
    Analytics::watchedIncentivizedAd("Ticket");
    AlertBlue::show(getLSMarkup("SHOP_TOURNAMENT_TICKETS_FOR_AD_COMPLETE", TICKETS_FOR_INCENTIVE_AD),
                    {
                        .title = getLS("SHOP_TOURNAMENT_TICKETS_FOR_AD_COMPLETE_TITLE"),
                        .buttons = okButton(std::move(onOk)),
                        .icon = SecondaryAssets::getFixed("ShopTournamentTicketsSymbol"),
                    });
}

TicketsWindow::TicketsWindow(int fee, Callback onEnoughTickets, Callback onNotEnoughTickets)
    : Panel(getLS(fee == 0 ? "TICKETS_WINDOW_TITLE_BUY" : "TICKETS_WINDOW_TITLE_SOLDOUT"))
    , ticketFee_(fee)
    , onCloseWithEnoughTicketsCallbacks_{std::move(onEnoughTickets)}
    , onCloseWithoutEnoughTicketsCallbacks_{std::move(onNotEnoughTickets)}
{
}

void TicketsWindow::addCompleteCallback(const Callback& callback)
{
    // close() runs just one of the two lists, so a callback put in both still runs once.
    onCloseWithEnoughTicketsCallbacks_.push_back(callback);
    onCloseWithoutEnoughTicketsCallbacks_.push_back(callback);
}

void TicketsWindow::initialize()
{
    setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Off);
    setLayout(ui::VerticalLayout{.gap = 30_dp, .padding = dp({32, 36}), .horizontalAlign = Align::Center});
    setBackground(SecondaryAssets::getScale9("PopUpBG"));
    setWidth(display::stage().width() - 2 * 40_dp);
    setHeaderStyleName(HeadersTheme::ALERT_ORANGE);
    setRightItems({ControlFactory::getButton({}, ButtonsTheme::CLOSE_ORANGE, bind(&TicketsWindow::close))});
    Analytics::logGlobalEvent(AnalyticsEvent::OPENED_TICKETS_PANEL);
    // Behind the ways and outside the window's layout, which stays the window's own.
    waysTray_ = add<ui::Group>();
    waysTray_->setBackground(LookAssets::getScale9("TicketsWindowWaysBG"));
    waysTray_->setIncludeInLayout(false);
    for (const char* notch : {"TicketsWindowWaysNotchLeft", "TicketsWindowWaysNotchRight"})
        waysTray_->addChild(LookAssets::getFixed(notch));

    // The order of adding is the order in the vertical layout: the countdown, the free tickets,
    // then asking friends.
    if (Tickets::getNextRegenCycleEnd())
        addCountdown();
    if (OfferWall::canBeShown()) {
        freeBtn_ = addChild(wayButton(
            getLS("STD_FREE"), [] { OfferWall::showTicketsOfferwall(); }, FIRST_WAY_WIDTH));
        Analytics::logGlobalEvent(AnalyticsEvent::SAW_OFFERWALL_BUTTON, {{"Type", "Ticket"}});
    }
    // Asking friends is narrowed to 72 percent only under a free button. As the sole way it takes
    // the full 100.
    if (TicketRequestManager::isActive())
        addChild(wayButton(getLS("TICKETS_WINDOW_FB_ASK_FRIENDS"), askFriends,
                           freeBtn_ ? SECOND_WAY_WIDTH : FIRST_WAY_WIDTH));
}

void TicketsWindow::addCountdown()
{
    moreInLbl_ = addChild(ControlFactory::getLabel(getLS("TICKETS_WINDOW_MORE_IN"), LabelsTheme::TICKETS_WINDOW_MORE));
    countdown_ = add<TicketsWindowCountdown>();
    // Only a window with a countdown listens, since removing the countdown is all that the handler
    // does.
    App::addEventListener(AppEvent::TICKETS_CHANGED, this, &TicketsWindow::onTicketsChanged);
}

QSizeF TicketsWindow::arrangeContent(const ui::Room& view)
{
    // The base class goes first, because the tray is measured from the bounds it gives the
    // buttons.
    const QSizeF size = Panel::arrangeContent(view);
    // The ways to tickets lie together on a ticket of their own, under whatever tells when the next one comes.
    QRectF ways;
    // Uniting with the empty starting rectangle yields the first button's own bounds. With no
    // button it stays empty, and the tray is hidden.
    for (const auto& child : children()) {
        if (dynamic_cast<const ui::Button*>(child.get()))
            ways = ways.united(child->bounds());
    }
    waysTray_->setVisible(!ways.isEmpty());
    // At one pixel per design pixel, buttons spanning 100 to 250 vertically give a tray from 86 to
    // 264.
    const QRectF tray =
        ways.adjusted(-dp(TRAY_OVERHANG_X), -dp(TRAY_OVERHANG_Y), dp(TRAY_OVERHANG_X), dp(TRAY_OVERHANG_Y));
    waysTray_->setPosition(tray.x(), tray.y());
    waysTray_->setSize(tray.width(), tray.height());
    // Its sides are notched halfway down, as a ticket's are.
    for (const auto& notch : waysTray_->children()) {
        // The front child is the left notch, because initialize() adds it first. In a tray 300
        // wide, at one pixel per design pixel, a right notch 20 wide starts at 300 + 2 - 20 = 282
        // and so ends 2 past the edge.
        const bool left = notch == waysTray_->children().front();
        const double x = left ? -dp(NOTCH_OVERHANG) : tray.width() + dp(NOTCH_OVERHANG) - notch->width();
        notch->setPosition(x, (tray.height() - notch->height()) / 2);
    }
    return size;
}

void TicketsWindow::onTicketsChanged()
{
    // Nothing changes while another regeneration cycle runs, or once the countdown is gone.
    if (!countdown_ || Tickets::getNextRegenCycleEnd())
        return;
    // Both members are emptied as their controls are disposed, so a later event stops at the check
    // above.
    std::exchange(moreInLbl_, nullptr)->dispose();
    std::exchange(countdown_, nullptr)->dispose();
    // The layout is brought up to date first, so that centring uses the window's height without
    // the countdown.
    validate();
    ui::PopUps::center(*this);
}

void TicketsWindow::close()
{
    // The exchange returns the old value, so only the first call passes and the callbacks cannot
    // run twice.
    if (std::exchange(isClosed_, true))
        return;
    const int available = Tickets::getAvailableTickets();
    ui::PopUps::dismiss(shared());
    logger.info("Closed with {0} tickets for a fee of {1}.", available, ticketFee_);
    // For a fee of 3, holding 3 tickets is enough and 2 is not. A fee of 0 is covered even with
    // none.
    const bool isEnough = ticketFee_ == 0 || available >= ticketFee_;
    // The loop owns a copy of the list, so a callback may add to the list or let go of the window
    // without disturbing it.
    for (const Callback& callback :
         std::vector(isEnough ? onCloseWithEnoughTicketsCallbacks_ : onCloseWithoutEnoughTicketsCallbacks_))
        callIfSet(callback);
}

} // namespace brivio
