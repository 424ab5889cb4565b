#pragma once

#include "game/analytics/Analytics.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/screens/HeadedScreen.h"
#include "game/screens/home/HomeScreenAppDeactivation.h"
#include "game/screens/home/HomeTabs.h"

namespace brivio {

class HomeMenu;
class HomePager;

/// The hub that every flow returns to. There is one for the whole run, so its tabs keep their rows and their place.
class HomeScreen : public HeadedScreen {
public:
    static constexpr auto HEADS_UP_SCREEN = AnalyticsTab::HEADS_UP;
    static constexpr auto CHALLENGES_SCREEN = AnalyticsTab::CHALLENGES;
    static constexpr auto TOURNAMENTS_SCREEN = AnalyticsTab::TOURNAMENTS;

    [[nodiscard]] static const Ptr<HomeScreen>& instance();
    /// Ends whatever ticket gifts have shown: the banner may come back.
    static void onTicketPopupProcessComplete();

    /// Once the screen has been shown.
    [[nodiscard]] const Ptr<PlayerDescriptor>& playerDesc() const { return tabs_->playerDesc; }
    void onHeadsUpPushReceivedUpdate();

private:
    void initialize() override;
    void transitionComplete() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;

    void buildLayout();
    void switchTab(int index);
    void showTab(HomeTab tab, double seconds);

    void displayAgain();
    void redrawForOtherPlayer();
    void initData();
    void onDataFetched();
    void showBannerAndPopUps();
    void onHomeScreenPopUpComplete();

    void displayBanner();
    void displayBannerUnlessCovered();
    void removeBannerOnLeaving();
    void setBannerHeight(double height);
    void onShopOpened();
    void onShopClosed();

    void onDeactivate();
    void onActivate();
    void offerAdvertOnReturn(const HomeScreenAppDeactivation& absence);
    void offerTicketsOnReturn(const HomeScreenAppDeactivation& absence);

    std::optional<HomeTabs> tabs_;
    Ptr<HomeMenu> menuGroup_;
    Ptr<HomePager> screensGroup_;
    HomeTab lastScreen_ = HomeTab::HeadsUps;
    LoadingDialog::Wait loading_;
    Ref<Player> lastPlayer_;
    /// Owns what must not happen once the screen has been left.
    runtime::Owner display_;
    std::optional<HomeScreenAppDeactivation> appDeactivation_;
    bool waitForFetchComplete_ = false;
    bool preventHomescreenPopups_ = false;
    bool isShopOpened_ = false;
};

} // namespace brivio
