/*
 * Runs the home screen: three tabs under a menu, the loads that fill them, and the banner and
 * pop-ups around them. The first showing goes through initialize() and transitionComplete(), a
 * later one through onAddedToStage() to displayAgain(); both paths call initData(). Pop-ups start
 * once the player's data is fetched, and their completion brings the banner. What must end with a
 * display hangs on display_, which onRemovedFromStage() renews. When the app itself is left and
 * reopened, onDeactivate() and onActivate() measure the absence and act on its length.
 */
#include "game/screens/home/HomeScreen.h"

#include "game/ads/Ads.h"
#include "game/analytics/Analytics.h"
#include "game/backend/ServerDate.h"
#include "game/controls/dialogs/HomeScreenPopUp.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/home/HomeMenu.h"
#include "game/controls/home/HomePager.h"
#include "game/controls/player/PlayerDescriptor.h"
#include "game/controls/social/ticketrequest/TicketRequestManager.h"
#include "game/controls/theme/ThemePicker.h"
#include "game/data/AchievementsProgress.h"
#include "game/data/FriendsRanking.h"
#include "game/data/GameData.h"
#include "game/data/VersionChecker.h"
#include "game/effect/StarPopEffect.h"
#include "game/localization/getLS.h"
#include "game/request/RequestManager.h"
#include "game/roamly/RoamlyManager.h"
#include "game/screens/SplashScreen.h"
#include "game/screens/home/HomeActions.h"
#include "game/screens/home/HomeChallengesScreen.h"
#include "game/screens/home/HomeHeadsUpScreen.h"
#include "game/screens/home/HomePopUps.h"
#include "game/screens/home/HomeTournamentsScreen.h"
#include "game/screens/managers/HeadsUpGameManager.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/screens/tutorial/Tutorial.h"
#include "game/theme/ControlThemes.h"
#include "platform/runtime/Lifecycle.h"
#include "platform/ui/Navigator.h"

#include <numbers>

namespace brivio {

namespace {

using runtime::Lifecycle;

constexpr double pageTurnSeconds = 0.2;

/// A tutorial played before signing up counts for the account that follows it.
void unlockTutorialAchievement()
{
    // The exchange clears the mark as it reads it, so initialize() and redrawForOtherPlayer() can
    // both call this and one tutorial still counts once.
    if (std::exchange(Tutorial::anonymousTutorialFinished, false))
        AchievementsProgress::finishTutorial();
}

ui::ObjectPtr headerButton(const char* style, void (HomeScreenManager::*action)())
{
    return ControlFactory::getButton({}, style, [action] { inHomeFlow(action); });
}

} // namespace

const Ptr<HomeScreen>& HomeScreen::instance()
{
    // Never destroyed: it would outlive the graphics context.
    static const auto& screen = *new Ptr<HomeScreen>(make<HomeScreen>());
    return screen;
}

void HomeScreen::initialize()
{
    HeadedScreen::initialize();
    // This creates tabs_, which playerDesc() and the later handlers dereference without a check,
    // so it comes before the listeners are added.
    buildLayout();
    // Remembered so that displayAgain() can tell whether another player has signed in since.
    lastPlayer_ = GameData::player;
    Lifecycle::events().addEventListener(Lifecycle::DEACTIVATE, this, &HomeScreen::onDeactivate);
    Lifecycle::events().addEventListener(Lifecycle::ACTIVATE, this, &HomeScreen::onActivate);
    App::addEventListener(AppEvent::PREVENT_HOMESCREEN_POPUPS, this, [this] { preventHomescreenPopups_ = true; });
    unlockTutorialAchievement();
    registerHomePopUps();
    RoamlyManager::updateAcquaintances();
}

void HomeScreen::buildLayout()
{
    setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Off);
    setHeaderStyleName(HeadersTheme::LOGO);
    setLeftItems({headerButton(ButtonsTheme::SETTINGS, &HomeScreenManager::onSettingsBtn)});
    setRightItems({headerButton(ButtonsTheme::COINS_RANKING, &HomeScreenManager::onRankingBtn)});

    // The tabs come first because the layout below anchors the menu to their player descriptor,
    // and the pager takes their three screens as its pages.
    tabs_.emplace(
        make<PlayerDescriptor>(ShopCallbacks{bind(&HomeScreen::onShopOpened), bind(&HomeScreen::onShopClosed)}));
    setLayout(ui::AnchorLayout());
    addAnchored(playerDesc(), {.top = 0, .right = 0, .left = 0});
    menuGroup_ = addAnchored(make<HomeMenu>(bind(&HomeScreen::switchTab)),
                             {.top = 0, .right = 0, .left = 0, .topAnchor = playerDesc()});
    // The pages stand in the order of the HomeTab values, since showTab() turns a tab into a page
    // number by a plain cast.
    screensGroup_ = add<HomePager>(ui::Objects{tabs_->headsUpScreen, tabs_->challengeScreen, tabs_->tournamentScreen});
    setBannerHeight(0);
    // Needs both the menu and the pager. Zero seconds puts the page in place without a visible
    // turn.
    showTab(lastScreen_, 0);
}

void HomeScreen::switchTab(int index)
{
    const QRectF button = menuGroup_->button(index)->boundsIn(*menuGroup_->parent());
    // The stars start from the middle half of the button's width and the top quarter of its
    // height. A button at left 100, 200 wide and 80 high gives an area at left 150, 100 wide and
    // 20 high.
    const QRectF area(button.left() + button.width() / 4, button.top(), button.width() / 2, button.height() / 4);
    constexpr double halfTurn = std::numbers::pi;
    StarPopEffect::add(*menuGroup_->parent(), area,
                       {.density = 0.1,
                        .duration = 0.6,
                        .angle = {0, -halfTurn},
                        .distance = {20_dp, 80_dp},
                        .startScale = {0, 0.2},
                        .endScale = {0.3, 1.1},
                        .endRotation = {0, 2 * halfTurn}});
    // This list follows the order of HomeTab too; a tab added or moved there has to be added or
    // moved here.
    Analytics::clickedGameModeSubBtn(std::array{HEADS_UP_SCREEN, CHALLENGES_SCREEN, TOURNAMENTS_SCREEN}.at(index));
    showTab(static_cast<HomeTab>(index), pageTurnSeconds);
}

void HomeScreen::showTab(HomeTab tab, double seconds)
{
    lastScreen_ = tab;
    menuGroup_->select(static_cast<int>(tab));
    screensGroup_->scrollToPage(static_cast<int>(tab), seconds);
}

/// The first display of the run.
void HomeScreen::transitionComplete()
{
    HeadedScreen::transitionComplete();
    removeBannerOnLeaving();
    SplashScreen::hide();
    // Comes before the next line, which takes its releaser from the loading_ that initData() may
    // just have replaced.
    initData();
    tabs_->updateChallengesToFace({.settle = loading_.releaser()});
    // If the data is not there yet, onDataFetched() does the same two steps when the loads are
    // through.
    if (GameData::isFetchedForPlayer()) {
        showBannerAndPopUps();
        Ads::tryToServeOguryAd();
    }
}

void HomeScreen::onAddedToStage()
{
    // Read before the base call, which may initialize the screen: afterwards a first showing would
    // look like a return.
    const bool wasShownBefore = isInitialized();
    HeadedScreen::onAddedToStage();
    if (wasShownBefore)
        displayAgain();
}

void HomeScreen::displayAgain()
{
    Analytics::currentOpponentSearchMethod.clear();
    HomeScreenPopUp::clearDisplayedMark();
    // Both flags start afresh with the display, so the alerts for games given up wait again for
    // the new update and the new pop-ups.
    tabs_->headsUpScreen->popupsComplete = false;
    tabs_->headsUpScreen->updateComplete = false;

    if (!GameData::requirePlayer().equivalent(lastPlayer_))
        redrawForOtherPlayer();
    else if (lastScreen_ != HomeTab::Tournaments && tabs_->tournamentScreen->updateOnNextHomeScreen)
        tabs_->redraw(HomeTab::Tournaments);
    // The visible tab is redrawn at once from what is already stored, so it does not show old rows
    // while the loads of initData() run.
    tabs_->redraw(lastScreen_);
    playerDesc()->update();
    RoamlyManager::updateAcquaintances();

    initData();
    // Set up after the slide-in, so that the listener hears the transitions that follow it. Both
    // delayed calls belong to display_ and lapse if the screen is left first.
    display::after(Screens::transitionDuration(), &display_, bind(&HomeScreen::removeBannerOnLeaving));
    if (GameData::isFetchedForPlayer())
        display::after(Screens::transitionDuration(), &display_, bind(&HomeScreen::showBannerAndPopUps));
}

/// The tabs that are out of sight wait until the screen has slid in.
void HomeScreen::redrawForOtherPlayer()
{
    // Updated first, so that the next display compares against this player and does not redraw
    // everything again.
    lastPlayer_ = GameData::player;
    tabs_->challengeScreen->resetLists();
    for (const HomeTab tab : {HomeTab::HeadsUps, HomeTab::Challenges, HomeTab::Tournaments}) {
        // The visible tab is left out because displayAgain() redraws it straight after this
        // method.
        if (tab != lastScreen_)
            display::after(Screens::transitionDuration(), &display_, [this, tab] { tabs_->redraw(tab); });
    }
    tabs_->updateChallengesToFace();
    FriendsRanking::setFriendsProfiles({});
    ThemePicker::resetCurrentThemes();
    unlockTutorialAchievement();
    HomeScreenPopUp::reset();
}

void HomeScreen::onRemovedFromStage()
{
    // Drops the delayed calls, the wait for data and the transition listener of this display,
    // while the screen and its tabs live on.
    display_.renewLifetime();
    RequestManager::cancelAllBackgroundRequests();
    Ads::removeHomeBannerAndFetchNext(0);
    HeadedScreen::onRemovedFromStage();
}

void HomeScreen::initData()
{
    VersionChecker::checkVersion();
    // Kept in a member because onDataFetched() marks the data as fetched before it has to know
    // whether this display was waiting.
    waitForFetchComplete_ = !GameData::isFetchedForPlayer();
    // The screen is never disposed: the wait ends with this display, if a sign-out or a maintenance takes it away.
    if (waitForFetchComplete_)
        loading_ = LoadingDialog::waitFor(display_, getLS("STD_LOADING"));
    // As the standard failure handler hides the loading dialog, any load that fails ends the wait and the screen can be
    // used at once. The completion still comes with the last load if it succeeds; if that one fails, the data is not
    // marked as fetched, and the next display waits and loads again.
    tabs_->loadAll(lastScreen_, bind(&HomeScreen::onDataFetched), loading_.releaser());
}

void HomeScreen::onDataFetched()
{
    GameData::fetchedPlayerData();
    // Without a wait, transitionComplete() or displayAgain() has already seen to the banner and
    // pop-ups, and a second round would start here.
    if (!waitForFetchComplete_)
        return;
    loading_.release();
    showBannerAndPopUps();
    Ads::tryToServeOguryAd();
}

void HomeScreen::showBannerAndPopUps()
{
    Ads::fetchHomeBanner();
    HomeScreenPopUp::displayNext(bind(&HomeScreen::onHomeScreenPopUpComplete));
}

void HomeScreen::onHomeScreenPopUpComplete()
{
    // The pop-ups may end after the player has moved on; neither the alerts nor the banner belong
    // on another screen.
    if (!ScreenManager::isOnHomeScreen())
        return;
    // If the list is not up to date yet, the alerts are not shown here, and popupsComplete records
    // that the pop-ups no longer hold them back.
    if (tabs_->headsUpScreen->updateComplete)
        HeadsUpGameManager::showPendingGivenUpGames();
    tabs_->headsUpScreen->popupsComplete = true;
    displayBanner();
}

void HomeScreen::onHeadsUpPushReceivedUpdate()
{
    tabs_->updateHeadsUp({}, true);
}

void HomeScreen::onTicketPopupProcessComplete()
{
    if (ScreenManager::isOnHomeScreen())
        instance()->displayBannerUnlessCovered();
}

void HomeScreen::displayBanner()
{
    // The first callback makes room for the banner by its own height, the second gives the room
    // back to the tabs.
    Ads::displayHomeBanner([this] { setBannerHeight(Ads::getHomeBannerSize().height()); },
                           [this] { setBannerHeight(0); });
}

void HomeScreen::displayBannerUnlessCovered()
{
    if (!isShopOpened_ && !HomeScreenPopUp::isPopupDisplayed())
        displayBanner();
}

void HomeScreen::removeBannerOnLeaving()
{
    // Owned by display_, so the listener goes when the screen is removed and does not pile up from
    // one display to the next.
    owner()->addEventListener(ui::Navigator::TRANSITION_START, &display_, [] { Ads::removeHomeBannerAndFetchNext(); });
}

void HomeScreen::setBannerHeight(double height)
{
    // The pager fills the space between the menu and the banner: a height of 50 ends it 50 above
    // the bottom, and 0 lets it reach the edge.
    screensGroup_->setAnchors({.top = 0, .right = 0, .bottom = height, .left = 0, .topAnchor = menuGroup_});
}

void HomeScreen::onShopOpened()
{
    // The flag keeps displayBannerUnlessCovered() from putting a banner over the shop, for
    // instance when the app is reopened while the shop is open.
    isShopOpened_ = true;
    Ads::removeHomeBannerAndFetchNext();
}

void HomeScreen::onShopClosed()
{
    isShopOpened_ = false;
    displayBanner();
}

void HomeScreen::onDeactivate()
{
    // An absence that starts on another screen is not recorded, so onActivate() finds nothing to
    // act on.
    if (isOnStage())
        appDeactivation_.emplace(ServerDate::get());
}

void HomeScreen::onActivate()
{
    // Emptied even when the method returns early, so an old absence cannot be measured again on a
    // later return.
    auto absence = std::exchange(appDeactivation_, {});
    // An answer held back during the absence may just have signed the player out.
    if (!absence || !isOnStage())
        return;
    // Has to precede the questions below: until then the absence has a length of zero.
    absence->reactivateAt(ServerDate::get());
    // Cleared before the advert is requested, so that an event which arrives while it loads still
    // stops it in the callback.
    preventHomescreenPopups_ = false;
    offerAdvertOnReturn(*absence);
    Ads::removeHomeBannerAndFetchNext(0);
    offerTicketsOnReturn(*absence);
    if (absence->shouldForceAppUpdate())
        tabs_->reloadAll();
}

void HomeScreen::offerAdvertOnReturn(const HomeScreenAppDeactivation& absence)
{
    if (!absence.shouldShowAd())
        return Ads::tryToServeOguryAd();
    Ads::fetchNextGameInterstitial([this] {
        if (!preventHomescreenPopups_)
            Ads::showInterstitialGame();
    });
}

// The banner was removed just before. With nothing to offer it is put back here; where sending is
// offered, onTicketPopupProcessComplete() does so at the end.
void HomeScreen::offerTicketsOnReturn(const HomeScreenAppDeactivation& absence)
{
    const bool offersSending = HomeScreenAppDeactivation::shouldShowSendTicketsPopup();
    const bool offersReceived = absence.shouldShowConfirmTicketsPopup();
    if (offersSending && offersReceived)
        TicketRequestManager::loadTicketRequestAndDisplayReceivedOrSendTicketPopup(onTicketPopupProcessComplete);
    else if (offersSending)
        TicketRequestManager::loadTicketRequestAndDisplaySendTicketPopup(onTicketPopupProcessComplete);
    else if (offersReceived)
        loadReceivedTickets();
    else
        displayBannerUnlessCovered();
}

} // namespace brivio
