#pragma once

#include "game/model/BackendError.h"

#include <QSizeF>

namespace brivio {

class SupersonicNativeAdsProvider;

/// Who sees which advert, and when. Screens ask here and never talk to the networks.
class Ads {
public:
    static constexpr auto MINIMUM_TURNS_FOR_ADS = "MINIMUM_TURNS_FOR_ADS";
    static constexpr auto WITH_OGURY_ADS = "WITH_OGURY_ADS";

    static void init(bool isFirstLaunch);

    // The interstitial between games. Every turn start preloads it.
    static void fetchNextGameInterstitial(Callback onFetched = {}, Callback onFailed = {});
    [[nodiscard]] static bool shouldShowGameInterstitial(const Ref<Game>& game);
    /// Counts one more game without an advert, then tells whether one is due and loaded.
    static bool ensureCanShowGameInterstitial();
    /// Starts that count over.
    static void showGameInterstitial(Callback onClosed, Callback onShown = {}, Callback onFailure = {});
    /// Leaves that count alone.
    static void showInterstitialGame(Callback onClosed = {}, Callback onCancelledOrFailed = {});
    [[nodiscard]] static bool isGameInterstitialDisplayed();

    // The rewarded video.
    static void fetchNextIncentiveInterstitial(Callback onFetched = {}, Callback onFailed = {});
    [[nodiscard]] static bool shouldShowIncentiveInterstitial();
    /// Whether it is loaded.
    [[nodiscard]] static bool ensureCanShowIncentiveInterstitial();
    /// `onComplete` grants the reward. It also runs when no video could be shown.
    static void showIncentiveInterstitial(Callback onComplete);

    // The banner of the home screen.
    [[nodiscard]] static bool playerCanSeeHomeBanner();
    static void fetchHomeBanner();
    /// Neither callback runs for a player who may not see it.
    static void displayHomeBanner(Callback onDisplayed, Callback onRemoved);
    /// In stage pixels; 0 x 0 unless it is displayed.
    [[nodiscard]] static QSizeF getHomeBannerSize();
    /// It slides out for 0.3 s, unless other seconds are given.
    static void removeHomeBanner(std::optional<double> duration = {});
    static void removeHomeBannerAndFetchNext(std::optional<double> duration = {});

    static void tryToServeOguryAd();

    [[nodiscard]] static const SupersonicNativeAdsProvider& supersonicAdsProvider();
};

} // namespace brivio
